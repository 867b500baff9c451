// SPDX-License-Identifier: MIT
#pragma once
// Holds under its object the voice nodes of the current language only: the one prefab of that
// language is built as the scene is read, and when the language changes its nodes give way to
// the new language's, so that a scene never builds the hundreds of nodes of the languages
// nobody hears. The language's child is named as the localisation table names the language
// (what the voice players look for under their VoiceRoot).
#include <string>
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/event.hpp"
#include "runtime/data/asset_path.hpp"

namespace cj {

class LanguageVoices : public Component {
 public:
  // One prefab a language, named after it: "prefabs/voices/German.prefab.json" holds the
  // language "German".
  std::vector<AssetPath> Prefabs;

  // The language whose nodes are built ("" when none is).
  const std::string& BuiltLanguage() const { return _built; }
  // "German" of "prefabs/voices/German.prefab.json".
  static std::string LanguageOf(const AssetPath& prefab);

  void OnLoad() override;
  void OnDestroy() override;

 private:
  // Builds the current language's nodes in place of the ones built before.
  void BuildCurrentLanguage();

  std::string _built;
  ListenerId _languageListener = 0;
};

}  // namespace cj
