// SPDX-License-Identifier: MIT
#include "input/scene_back_key.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {

void SceneBackKey::OnUpdate() {
  if (Input().GetKey("Escape")) Back();
}

double SceneBackKey::NextChangeIn() const {
  return FrameDue::kNever;
}

void SceneBackKey::Back() {
  if (OnBack.Empty())
    GoBack();
  else
    OnBack.Invoke(GetRuntime());
}

void SceneBackKey::GoBack() {
  Scenes().LoadScene(Scene.Name);
}

}  // namespace cj
