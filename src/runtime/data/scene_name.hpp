// SPDX-License-Identifier: MIT
#pragma once
// The name of a scene, which names its file: "GameCuckoo" is scenes/GameCuckoo.scene.json. A
// scene name field is checked at load by the asset path rule on that file.
#include <string>
#include <string_view>

namespace cj {

struct SceneName {
  std::string Name;  // empty: no scene
  bool Empty() const { return Name.empty(); }
  bool operator==(const SceneName&) const = default;

  static std::string File(std::string_view name) {
    return "scenes/" + std::string(name) + ".scene.json";
  }
};

}  // namespace cj
