// SPDX-License-Identifier: MIT
#pragma once
// A material: a shader (assets/shaders/<Shader>.frag, with <Shader>.vert or the sprite vertex
// shader) plus named float, colour and texture properties. Renderers share a material until one
// asks for its own instance.
#include <map>
#include <memory>
#include <string>

#include "runtime/core/math.hpp"
#include "runtime/data/field_codec_fwd.hpp"

namespace cj {

class Material {
 public:
  std::string Name;
  std::string Shader = "sprite";
  std::map<std::string, float> Floats;
  std::map<std::string, Color> Colors;
  std::map<std::string, std::string>
      Textures;  // property -> asset path ("_MainTex" -> "art/x.svg")
  // Set when the material's file could not be read: what uses it draws nothing.
  bool Missing = false;

  void SetFloat(const std::string& name, float v) { Floats[name] = v; }
  float GetFloat(const std::string& name, float fallback = 0) const;
  void SetColor(const std::string& name, Color c) { Colors[name] = c; }
  Color GetColor(const std::string& name, Color fallback = {}) const;
  void SetTexture(const std::string& name, std::string path) { Textures[name] = std::move(path); }
  bool HasProperty(const std::string& name) const;
};

using MaterialRef = std::shared_ptr<Material>;

// A material field is the path of a material file, "materials/dial.material.json":
//   {"shader": "dial_highlight", "textures": {"_MainTex": "art/x.svg"}, "floats": {...},
//    "colors": {"_Tint": [1, 0.5, 0]}}
// Every field that names the same file shares one Material (see Materials). A missing file is
// logged once and gives a material marked Missing; a malformed one fails the load.
template <>
struct FieldCodec<MaterialRef> {
  static void Read(const Json& j, MaterialRef& v, LoadContext& ctx);
};

}  // namespace cj
