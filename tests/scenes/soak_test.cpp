// SPDX-License-Identifier: MIT
// A long seeded run of random input across every scene: touches (fingers that overlap, lose their
// finger-up, leave the screen), keys, tilts and back-key scene changes. Nothing may crash (the asan
// build runs this too), the log must not fill with errors, and every scene cycle must leave the
// same number of live objects and components behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "runtime/core/component.hpp"
#include "scene_harness.hpp"

namespace cj {
namespace {

// Live objects under the roots, walked without recursion.
size_t CountObjects(const Runtime& rt) {
  std::vector<const Object*> open;
  for (auto& r : rt.Roots()) open.push_back(r.get());
  size_t n = 0;
  while (!open.empty()) {
    const Object* o = open.back();
    open.pop_back();
    ++n;
    for (size_t i = 0; const Object* c = o->GetChild(i); ++i) open.push_back(c);
  }
  return n;
}

TEST(Soak, RandomInputAcrossEverySceneLeavesNothingBehind) {
  SceneHarness s;
  Harness& h = s.H;
  const std::vector<std::string> scenes = h.Rt().Scenes().SceneList();
  ASSERT_FALSE(scenes.empty());
  std::mt19937 rng(20261224);
  auto chance = [&rng](int percent) { return static_cast<int>(rng() % 100) < percent; };
  auto anywhere = [&rng] {
    // mostly on the 1280x720 screen, sometimes just off it
    return Vec2{static_cast<float>(static_cast<int>(rng() % 1400) - 60),
                static_cast<float>(static_cast<int>(rng() % 840) - 60)};
  };
  constexpr int kEvents = 100000;
  constexpr int kEventsPerScene = 2500;
  constexpr int kEventsPerFrame = 4;
  std::vector<int> held;
  size_t baselineObjects = 0, baselineComponents = 0;
  int cycles = 0;
  for (int event = 0; event < kEvents; ++event) {
    if (event % kEventsPerScene == 0) {
      size_t index = static_cast<size_t>(event / kEventsPerScene) % scenes.size();
      if (index == 0 && event > 0) {
        // back at the first scene after a whole cycle: what lives now must be what lived then
        for (int id : held) h.Input().FingerUp(id, {0, 0});
        held.clear();
        h.Input().Key("Escape", false);
        h.Input().MouseButton(0, false);
        h.Steps(3);  // a scene change the input asked for happens first
        h.LoadScene(scenes[0]);
        h.Steps(3);
        size_t objects = CountObjects(h.Rt());
        size_t components = h.Rt().FindComponents<Component>(true).size();
        if (cycles++ == 0) {
          baselineObjects = objects;
          baselineComponents = components;
        } else {
          EXPECT_EQ(objects, baselineObjects) << "after cycle " << cycles;
          EXPECT_EQ(components, baselineComponents) << "after cycle " << cycles;
        }
      }
      h.LoadScene(scenes[index]);
      h.Step();
    }
    int roll = static_cast<int>(rng() % 100);
    if (roll < 20) {
      int id = static_cast<int>(rng() % 6);
      // now and then a finger comes down again without its finger-up
      if (std::find(held.begin(), held.end(), id) == held.end()) held.push_back(id);
      h.Input().FingerDown(id, anywhere());
    } else if (roll < 60 && !held.empty()) {
      h.Input().FingerMove(held[rng() % held.size()], anywhere());
    } else if (roll < 78 && !held.empty()) {
      size_t i = rng() % held.size();
      h.Input().FingerUp(held[i], anywhere(), chance(10));
      held.erase(held.begin() + static_cast<long>(i));
    } else if (roll < 84) {
      h.Input().MouseMove(anywhere());
      h.Input().MouseButton(0, chance(50));
    } else if (roll < 92) {
      h.Input().SetAcceleration({static_cast<float>(rng() % 200) / 100 - 1,
                                 static_cast<float>(rng() % 200) / 100 - 1, 0});
    } else if (roll < 94) {
      // the back key: leaves a game, steps back through the welcome screen's panels
      h.Input().Key("Escape", true);
    } else {
      h.Input().Key(chance(50) ? "Left" : "Up", chance(50));
      h.Input().Key("Escape", false);
    }
    if (event % kEventsPerFrame == 0) h.Step();
  }
  EXPECT_GE(cycles, 2);
  // an error may be logged now and then by content; a storm is a fault
  auto errors = h.Errors();
  EXPECT_LT(errors.size(), 20u) << (errors.empty() ? "" : errors.front());
  std::printf(
      "soak: %d events, %d scene cycles, %zu error lines, %zu objects and %zu components after "
      "each cycle\n",
      kEvents, cycles, errors.size(), baselineObjects, baselineComponents);
}

}  // namespace
}  // namespace cj
