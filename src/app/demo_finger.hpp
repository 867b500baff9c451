// SPDX-License-Identifier: MIT
#pragma once
// The demo's one simulated finger: it goes down, moves and lifts at world points, through the
// same touch input a child's finger gives.
#include "runtime/core/math.hpp"

namespace cj {

class Runtime;

class DemoFinger {
 public:
  static constexpr int kFingerId = 77;

  void Down(Runtime& runtime, Vec2 world);
  void Move(Runtime& runtime, Vec2 world);
  // Lifts the finger where it is (nothing when it is up).
  void Up(Runtime& runtime);
  bool IsDown() const { return _down; }

 private:
  bool _down = false;
  Vec2 _lastScreen;
};

}  // namespace cj
