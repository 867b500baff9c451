// SPDX-License-Identifier: MIT
#include "clock/language_voices.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/data/scene_loader.hpp"
#include "runtime/ui/localization.hpp"
#include "sound/volume_group.hpp"

namespace cj {

std::string LanguageVoices::LanguageOf(const AssetPath& prefab) {
  static constexpr std::string_view kSuffix = ".prefab.json";
  std::string_view name = prefab.Path;
  if (size_t slash = name.rfind('/'); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  if (name.ends_with(kSuffix)) name.remove_suffix(kSuffix.size());
  return std::string(name);
}

void LanguageVoices::OnLoad() {
  // built while the scene is read, before any component of it is made: the voice players find
  // the nodes when they are made, and hear of a later change of language after this
  BuildCurrentLanguage();
  _languageListener = GetRuntime().Service<Localization>().LanguageChanged.Add(
      this, [this] { BuildCurrentLanguage(); });
}

void LanguageVoices::OnDestroy() {
  if (_languageListener)
    GetRuntime().Service<Localization>().LanguageChanged.Remove(_languageListener);
}

void LanguageVoices::BuildCurrentLanguage() {
  const std::string language = GetRuntime().Service<Localization>().CurrentLanguage();
  if (language == _built) return;
  Object& root = GetObject();
  if (!_built.empty()) {
    if (Object* old = root.FindChild(_built)) {
      // out of the tree at once, so that a quick change back never finds the nodes that go
      old->SetParent(nullptr, false);
      GetRuntime().Destroy(old);
    }
    _built.clear();
  }
  const AssetPath* prefab = nullptr;
  for (const AssetPath& p : Prefabs)
    if (LanguageOf(p) == language) prefab = &p;
  if (!prefab) {
    Log().Error("{0}: no voices for the language {1}", root.Path(), language);
    return;
  }
  try {
    Object* voices = GetRuntime().Service<SceneLoader>().BuildPrefab(prefab->Path, &root);
    _built = language;
    if (auto* group = root.GetComponent<VolumeGroup>()) group->Add(*voices);
  } catch (const LoadError& e) {
    Log().Error("{0}", e.what());
  }
}

}  // namespace cj
