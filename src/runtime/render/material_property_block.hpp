// SPDX-License-Identifier: MIT
#pragma once
// Per-object property overrides: values that one renderer draws with in place of its material's,
// without an own material instance (so renderers that share a material stay batched when they
// have no overrides).
#include <map>
#include <string>

#include "runtime/core/math.hpp"

namespace cj {

class MaterialPropertyBlock {
 public:
  std::map<std::string, float> Floats;
  std::map<std::string, Color> Colors;
  std::map<std::string, std::string> Textures;  // property -> asset path

  void SetFloat(const std::string& name, float v) { Floats[name] = v; }
  void SetColor(const std::string& name, Color c) { Colors[name] = c; }
  void SetTexture(const std::string& name, std::string path) { Textures[name] = std::move(path); }
  float GetFloat(const std::string& name, float fallback = 0) const;
  bool Empty() const { return Floats.empty() && Colors.empty() && Textures.empty(); }
  void Clear();
  bool operator==(const MaterialPropertyBlock&) const = default;
};

}  // namespace cj
