/*
 * Polls Escape on each update and sends it through GoBack, as buttons do.
 */
#include "shell/scene_back_key.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {

void SceneBackKey::OnUpdate() {
  if (Input().GetKey("Escape")) GoBack();
}

void SceneBackKey::GoBack() {
  Scenes().LoadScene(Scene.Name);
}

}  // namespace cj
