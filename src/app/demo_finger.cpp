// SPDX-License-Identifier: MIT
#include "app/demo_finger.hpp"

#include "runtime/core/camera.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {

void DemoFinger::Down(Runtime& runtime, Vec2 world) {
  // A finger still held is lifted first, so two downs never follow each other.
  Up(runtime);
  _lastScreen = runtime.MainCamera().WorldToScreen(world);
  runtime.Service<InputState>().FingerDown(kFingerId, _lastScreen);
  _down = true;
}

void DemoFinger::Move(Runtime& runtime, Vec2 world) {
  if (!_down) return;
  _lastScreen = runtime.MainCamera().WorldToScreen(world);
  runtime.Service<InputState>().FingerMove(kFingerId, _lastScreen);
}

void DemoFinger::Up(Runtime& runtime) {
  if (_down) runtime.Service<InputState>().FingerUp(kFingerId, _lastScreen);
  _down = false;
}

}  // namespace cj
