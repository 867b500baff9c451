// SPDX-License-Identifier: MIT
#pragma once
// The loading screen: a full-screen picture shown at once, the scene "Loading", half a second
// of wait, then the destination scene. Its object survives scene changes; only the first
// loading screen a runtime creates stays, later ones remove themselves and hide its picture.
#include <string>

#include "runtime/core/component.hpp"
#include "runtime/data/asset_path.hpp"
#include "runtime/data/scene_name.hpp"

namespace cj {

class UITexture;

class LoadingScreen : public Component {
 public:
  // Scene to load when the wait is over; empty when nothing is pending.
  SceneName Destination;
  // Seconds left before Destination is loaded.
  float Delay = 0.0f;
  // The loading picture (an SVG under assets/).
  AssetPath Picture;

  static constexpr float kWait = 0.5f;  // seconds on the "Loading" scene

  // Shows the picture, loads "Loading" and then `levelName`; nothing at all without a loading
  // screen in `runtime`.
  static void LoadLevel(Runtime& runtime, const std::string& levelName);
  // Hides the picture, if `runtime` has a loading screen.
  static void Hide(Runtime& runtime);
  // The loading screen of `runtime`, or null.
  static LoadingScreen* Instance(Runtime& runtime);

  void OnCreate() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  Ref<UITexture> _image;
};

}  // namespace cj
