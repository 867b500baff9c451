#include "runtime/render/materials.hpp"

#include <cstdio>

#include "runtime/core/errors.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

Materials::Materials(Runtime& runtime) : _runtime(runtime), _default(std::make_shared<Material>()) {
  _default->Name = "Default";
}

float Materials::GetGlobalFloat(const std::string& name, float fallback) const {
  auto it = _globalFloats.find(name);
  return it == _globalFloats.end() ? fallback : it->second;
}

namespace {
[[noreturn]] void Bad(const std::string& path, const std::string& what) {
  throw LoadError(path + ": " + what);
}

float ReadFloat(const Json& j, const std::string& path, const std::string& key) {
  if (!j.is_number()) Bad(path, key + ": expected a number");
  return j.get<float>();
}

Color ReadColor(const Json& j, const std::string& path, const std::string& key) {
  // the scene loader's colour reader needs a context; materials accept the same two forms
  Color c;
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) v[i] = ReadFloat(j[i], path, key);
    return {v[0], v[1], v[2], v[3]};
  }
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
        std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3 &&
        (s.size() == 7 || std::sscanf(s.c_str() + 7, "%2x", &a) == 1))
      return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  Bad(path, key + ": expected [r, g, b(, a)] or \"#rrggbb\"");
  return c;
}
}  // namespace

MaterialRef Materials::Load(const std::string& path) {
  auto it = _byPath.find(path);
  if (it != _byPath.end()) return it->second;
  auto m = std::make_shared<Material>();
  m->Name = path;
  auto& assets = _runtime.Service<Assets>();
  if (!assets.Exists(path)) {
    _runtime.Log().Error("Material: can't read {0}", path);
    m->Missing = true;
    _byPath.emplace(path, m);
    return m;
  }
  const Json& doc = assets.JsonFile(path);
  if (!doc.is_object()) Bad(path, "expected a material object");
  for (auto& [key, value] : doc.items()) {
    if (key == "shader") {
      if (!value.is_string() || value.get<std::string>().empty())
        Bad(path, "shader: expected a shader name");
      m->Shader = value.get<std::string>();
    } else if (key == "floats" && value.is_object()) {
      for (auto& [k, f] : value.items()) m->Floats[k] = ReadFloat(f, path, "floats." + k);
    } else if (key == "colors" && value.is_object()) {
      for (auto& [k, c] : value.items()) m->Colors[k] = ReadColor(c, path, "colors." + k);
    } else if (key == "textures" && value.is_object()) {
      for (auto& [k, t] : value.items()) {
        if (!t.is_string()) Bad(path, "textures." + k + ": expected an asset path");
        std::string tex = t.get<std::string>();
        if (tex.empty() || tex[0] == '/' || tex.find("..") != std::string::npos)
          Bad(path, "textures." + k + ": asset path must stay under assets/: " + tex);
        m->Textures[k] = tex;
      }
    } else {
      Bad(path, key + ": unknown key");
    }
  }
  // the material's pictures are rasterised with it, at load
  auto& textures = _runtime.Service<Textures>();
  for (auto& [k, tex] : m->Textures) textures.Acquire(tex);
  _byPath.emplace(path, m);
  return m;
}

}  // namespace cj
