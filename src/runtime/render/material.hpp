#pragma once
// A material: a shader (assets/shaders/<Shader>.vert/.frag) plus named float, colour and texture
// properties. Renderers share a material until one asks for its own instance.
#include <map>
#include <memory>
#include <string>

#include "runtime/core/math.hpp"

namespace cj {

class Material {
 public:
  std::string Name;
  std::string Shader = "sprite";
  std::map<std::string, float> Floats;
  std::map<std::string, Color> Colors;
  std::map<std::string, std::string> Textures;  // property -> asset path ("_MainTex" -> "art/x.svg")

  void SetFloat(const std::string& name, float v) { Floats[name] = v; }
  float GetFloat(const std::string& name, float fallback = 0) const;
  void SetColor(const std::string& name, Color c) { Colors[name] = c; }
  Color GetColor(const std::string& name, Color fallback = {}) const;
  void SetTexture(const std::string& name, std::string path) { Textures[name] = std::move(path); }
  bool HasProperty(const std::string& name) const;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace cj
