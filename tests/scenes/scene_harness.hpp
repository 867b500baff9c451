// SPDX-License-Identifier: MIT
#pragma once
// A harness with every component of the game and the real assets/, for tests that play the
// shipped scenes through input.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/game_components.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/data/assets.hpp"

namespace cj {

class SceneHarness {
 public:
  SceneHarness() {
    RegisterGameComponents(H.Reg());
    H.Rt().Service<Assets>().SetRoot(Assets::DefaultRoot());
  }

  // The scene that is running (the runtime's current scene).
  const std::string& Current() { return H.Rt().Scenes().CurrentScene(); }

  // A tap (finger down, held for `frames` frames, up) at a world point.
  void Tap(Vec2 world, int frames = 3, int finger = 1) {
    Vec2 screen = H.WorldToScreen(world);
    H.Input().FingerDown(finger, screen);
    H.Steps(frames);
    H.Input().FingerUp(finger, screen);
    H.Step();
  }
  // The world position of an object.
  Vec2 WorldOf(std::string_view path) {
    Object* o = H.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetTransform().Position().xy() : Vec2{};
  }
  int CountTrace(std::string_view fragment) {
    int n = 0;
    for (auto& l : H.TraceLines()) n += l.find(fragment) != std::string::npos;
    return n;
  }

  Harness H;
};

}  // namespace cj
