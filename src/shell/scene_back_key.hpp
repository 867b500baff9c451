#pragma once
// Leaves a screen for another scene on the back key (Escape, which the device's back button
// sends) or when a button calls GoBack. The scene is loaded directly, not through the loading
// screen. For screens without a controller of their own (a placeholder screen).
#include <string>

#include "runtime/core/component.hpp"
#include "runtime/data/scene_name.hpp"

namespace cj {

class SceneBackKey : public Component {
 public:
  // The scene to go back to.
  SceneName Scene{"Welcome"};

  void GoBack();

  void OnUpdate() override;
};

}  // namespace cj
