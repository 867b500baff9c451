#include "runtime/render/material.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/render/materials.hpp"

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

void FieldCodec<MaterialRef>::Read(const Json& j, MaterialRef& v, LoadContext& ctx) {
  if (j.is_null()) {
    v.reset();
    return;
  }
  if (!j.is_string())
    ctx.Fail("expected the path of a material file or null, got " + JsonTypeName(j));
  std::string path = ctx.CheckAssetPath(j.get<std::string>());
  try {
    v = ctx.GetRuntime().Service<Materials>().Load(path);
  } catch (const LoadError& e) {
    ctx.Fail(e.what());
  }
}

}  // namespace cj
