// SPDX-License-Identifier: MIT
#pragma once
// A sprite that follows the language: it shows the candidate whose name equals the text of
// LocalizationKey in the current language.
#include <string>
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/data/asset_path.hpp"

namespace cj {

class LocalizedSprite : public Component {
 public:
  std::string LocalizationKey;
  std::vector<AssetPath> LocalizedTextures;  // candidates, matched by file name
  bool AutoUpdate = true;                    // follow later language changes

  void UpdateLocalized();

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace cj
