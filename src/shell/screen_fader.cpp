// SPDX-License-Identifier: MIT
#include "shell/screen_fader.hpp"

#include "runtime/core/game_time.hpp"
#include "runtime/core/math.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/scene_manager.hpp"
#include "runtime/ui/ui_alpha.hpp"
#include "runtime/ui/ui_texture.hpp"

namespace cj {

void ScreenFader::OnCreate() {
  animatedAlpha = GetObject().GetComponent<UIAlpha>();
  SetCoverEnabled(true);
}

void ScreenFader::SetCoverEnabled(bool on) {
  if (auto* cover = GetObject().GetComponent<UITexture>()) cover->SetEnabled(on);
}

float ScreenFader::Alpha() const {
  return animatedAlpha ? animatedAlpha->Alpha : 0.0f;
}

void ScreenFader::OnUpdate() {
  if (sceneStarting) StartScene();
}

double ScreenFader::NextChangeIn() const {
  return sceneStarting ? 0 : FrameDue::kNever;
}

void ScreenFader::StartScene() {
  FadeToClear();
  // The steps shrink as alpha nears 0, so the last 0.05 is cut off and the cover disabled.
  if (animatedAlpha && animatedAlpha->Alpha <= 0.05f) {
    animatedAlpha->Alpha = 0;
    SetCoverEnabled(false);
    sceneStarting = false;
  }
}

void ScreenFader::FadeToClear() {
  if (!animatedAlpha) return;
  // At speed 1.5 a frame of 0.1 s gives t = 0.15, taking alpha from 1 to 0.85. The clamp keeps a
  // long frame from overshooting.
  float t = Clamp01(fadeSpeed * Time().DeltaTime());
  animatedAlpha->Alpha = animatedAlpha->Alpha + (0 - animatedAlpha->Alpha) * t;
}

void ScreenFader::FadeToBlack() {
  if (!animatedAlpha) return;
  float t = Clamp01(fadeSpeed * Time().DeltaTime());
  animatedAlpha->Alpha = animatedAlpha->Alpha + (1 - animatedAlpha->Alpha) * t;
}

void ScreenFader::EndScene() {
  SetCoverEnabled(true);
  FadeToBlack();
  if (animatedAlpha && animatedAlpha->Alpha >= 0.95f) Scenes().LoadScene(0);
}

}  // namespace cj
