// SPDX-License-Identifier: MIT
#include "runtime/render/material_property_block.hpp"

namespace cj {

float MaterialPropertyBlock::GetFloat(const std::string& name, float fallback) const {
  auto it = Floats.find(name);
  return it == Floats.end() ? fallback : it->second;
}

void MaterialPropertyBlock::Clear() {
  Floats.clear();
  Colors.clear();
  Textures.clear();
}

}  // namespace cj
