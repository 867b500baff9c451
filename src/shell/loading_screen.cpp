// SPDX-License-Identifier: MIT
#include "shell/loading_screen.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/ui/ui_texture.hpp"

namespace cj {

namespace {
// Where a runtime keeps its loading screen.
struct LoadingScreenOfRuntime {
  explicit LoadingScreenOfRuntime(Runtime&) {}
  Ref<LoadingScreen> Screen;
};
}  // namespace

LoadingScreen* LoadingScreen::Instance(Runtime& runtime) {
  const LoadingScreenOfRuntime* slot = runtime.FindService<LoadingScreenOfRuntime>();
  return slot ? slot->Screen.Get() : nullptr;
}

void LoadingScreen::LoadLevel(Runtime& runtime, const std::string& levelName) {
  LoadingScreen* ls = Instance(runtime);
  if (!ls) return;
  if (UITexture* image = ls->_image.Get()) image->SetEnabled(true);
  ls->Destination = {levelName};
  ls->Delay = kWait;
  ls->Scenes().LoadScene("Loading");
}

void LoadingScreen::Hide(Runtime& runtime) {
  if (LoadingScreen* ls = Instance(runtime))
    if (UITexture* image = ls->_image.Get()) image->SetEnabled(false);
}

void LoadingScreen::OnCreate() {
  if (Instance(GetRuntime())) {
    Destroy(&GetObject());
    Hide(GetRuntime());
    return;
  }
  GetRuntime().Service<LoadingScreenOfRuntime>().Screen = this;
  auto* image = GetObject().AddComponent<UITexture>();
  image->SortingOrder = 10000;  // above everything of every scene
  if (!Picture.Empty()) image->SetSprite(Picture);
  image->SetEnabled(false);
  _image = image;
  GetTransform().SetPosition({0.5f, 0.5f, 1.0f});
  GetRuntime().KeepAcrossScenes(&GetObject());
}

void LoadingScreen::OnUpdate() {
  if (Destination.Empty()) return;
  Delay -= Time().DeltaTime();
  if (Delay <= 0) {
    // The name is copied before Destination is cleared, and clearing it keeps the next update from
    // loading again.
    std::string next = Destination.Name;
    Destination = {};
    Scenes().LoadScene(next);
  }
}

double LoadingScreen::NextChangeIn() const {
  return Destination.Empty() ? FrameDue::kNever : 0;
}

}  // namespace cj
