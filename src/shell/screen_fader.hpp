// SPDX-License-Identifier: MIT
#pragma once
// A full-screen cover that fades a scene in from opaque when it starts; EndScene fades it out
// and loads the first scene of the game.
#include "runtime/core/component.hpp"

namespace cj {

class UIAlpha;
class UITexture;

class ScreenFader : public Component {
 public:
  // Rate of the exponential fade, per second.
  float fadeSpeed = 1.5f;

  // One step of the fade-out; call it on every frame while the scene ends.
  void EndScene();
  bool IsStarting() const { return sceneStarting; }
  float Alpha() const;

  void OnCreate() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  void StartScene();
  void FadeToClear();
  void FadeToBlack();
  void SetCoverEnabled(bool on);

  Ref<UIAlpha> animatedAlpha;
  bool sceneStarting = true;
};

}  // namespace cj
