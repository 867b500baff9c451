// SPDX-License-Identifier: MIT
#pragma once
// The back key of a screen (Escape, which the device's back button sends): the one place that
// reads it. It leaves for another scene, loaded directly, not through the loading screen; or,
// with OnBack set, calls that instead (the welcome screen steps back one panel). Buttons and
// screens leave the same way through GoBack.
#include <string>

#include "runtime/core/component.hpp"
#include "runtime/data/callback_list.hpp"
#include "runtime/data/scene_name.hpp"

namespace cj {

class SceneBackKey : public Component {
 public:
  // The scene every screen goes back to.
  static constexpr const char* kHomeScene = "Welcome";

  // The scene to go back to.
  SceneName Scene{kHomeScene};
  // What the back key does instead of leaving, when set.
  CallbackList OnBack;

  // Leaves for Scene.
  void GoBack();
  // What the back key does: OnBack when set, else GoBack.
  void Back();

  void OnUpdate() override;
  double NextChangeIn() const override;
};

}  // namespace cj
