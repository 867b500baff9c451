// SPDX-License-Identifier: MIT
#include "runtime/render/material.hpp"

namespace cj {

float Material::GetFloat(const std::string& name, float fallback) const {
  auto it = Floats.find(name);
  return it == Floats.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
  auto it = Colors.find(name);
  return it == Colors.end() ? fallback : it->second;
}

bool Material::HasProperty(const std::string& name) const {
  return Floats.count(name) || Colors.count(name) || Textures.count(name);
}

}  // namespace cj
