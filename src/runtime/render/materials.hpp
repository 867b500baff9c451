// SPDX-License-Identifier: MIT
#pragma once
// The runtime's materials: material files loaded once and shared by path, the default material
// of each renderer kind, and the global shader values that every material reads unless it or the
// renderer sets the property itself ("_Phase").
#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/render/material.hpp"

namespace cj {

class MaterialPropertyBlock;
class Runtime;

class Materials {
 public:
  explicit Materials(Runtime& runtime);

  // The shared material of a file under assets/; a missing file is logged once and gives a
  // material marked Missing. A malformed file throws a LoadError naming it.
  // `from` names who asked for it (a scene's "file: object: field"), for the error lines.
  MaterialRef Load(const std::string& path, const std::string& from = "");
  // The plain sprite material that renderers without a material draw with.
  const MaterialRef& Default() const { return _default; }
  // The shaders of the default material and of every material loaded so far; it only grows.
  const std::set<std::string>& ShaderNames() const { return _shaderNames; }

  void SetGlobalFloat(const std::string& name, float v) { _globalFloats[name] = v; }
  float GetGlobalFloat(const std::string& name, float fallback = 0) const;
  void SetGlobalColor(const std::string& name, Color c) { _globalColors[name] = c; }
  const std::map<std::string, Color>& GlobalColors() const { return _globalColors; }

  // The value a property takes where `material` draws with `overrides` (an object's own values,
  // or null): the override, else the material's own, else the global value, else 0 (a float),
  // white (a colour) or no texture (null).
  float FloatOf(const Material& material, const MaterialPropertyBlock* overrides,
                const std::string& name) const;
  Color ColorOf(const Material& material, const MaterialPropertyBlock* overrides,
                const std::string& name) const;
  const std::string* TextureOf(const Material& material, const MaterialPropertyBlock* overrides,
                               const std::string& name) const;

 private:
  Runtime& _runtime;
  MaterialRef _default;
  std::map<std::string, MaterialRef> _byPath;
  std::set<std::string> _shaderNames;
  std::map<std::string, float> _globalFloats;
  std::map<std::string, Color> _globalColors;
};

}  // namespace cj
