// SPDX-License-Identifier: MIT
#include "runtime/render/materials.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/data/field_codec.hpp"
#include "runtime/render/material_property_block.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

Materials::Materials(Runtime& runtime) : _runtime(runtime), _default(std::make_shared<Material>()) {
  _default->Name = "Default";
  // The default material never passes through Load, so its shader is recorded here.
  _shaderNames.insert(_default->Shader);
}

float Materials::GetGlobalFloat(const std::string& name, float fallback) const {
  auto it = _globalFloats.find(name);
  return it == _globalFloats.end() ? fallback : it->second;
}

namespace {
// A material file as written: {"shader": "dial_highlight", "floats": {...}, "colors": {...},
// "textures": {"_MainTex": "art/x.svg"}}.
struct MaterialFile {
  std::string shader = "sprite";
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, AssetPath> textures;

  static void Fields(FieldTable<MaterialFile>& t) {
    t.Field("shader", &MaterialFile::shader)
        .Field("floats", &MaterialFile::floats)
        .Field("colors", &MaterialFile::colors)
        .Field("textures", &MaterialFile::textures);
  }
};
}  // namespace

void FieldCodec<MaterialRef>::Read(const Json& j, MaterialRef& v, LoadContext& ctx) {
  if (j.is_null()) {
    v.reset();
    return;
  }
  if (!j.is_string())
    ctx.Fail("expected the path of a material file or null, got " + JsonTypeName(j));
  std::string path = ctx.CheckAssetPath(j.get<std::string>());
  try {
    v = ctx.GetRuntime().Service<Materials>().Load(path, ctx.Where());
  } catch (const LoadError& e) {
    ctx.Fail(e.what());
  }
}

MaterialRef Materials::Load(const std::string& path, const std::string& from) {
  auto it = _byPath.find(path);
  if (it != _byPath.end()) return it->second;
  auto m = std::make_shared<Material>();
  m->Name = path;
  auto& assets = _runtime.Service<Assets>();
  if (!assets.Exists(path)) {
    _runtime.Log().Error("{0}Material: can't read {1}", from.empty() ? "" : from + ": ", path);
    m->Missing = true;
    _byPath.emplace(path, m);
    return m;
  }
  LoadContext ctx(_runtime, path);
  MaterialFile file;
  ctx.FieldName = "Material";
  FieldCodec<MaterialFile>::Read(assets.JsonFile(path), file, ctx);
  // the shader's name becomes the paths of its .frag and .vert files
  ctx.FieldName = "Material.shader";
  ctx.CheckAssetName(file.shader, "shaders/" + file.shader + ".frag");
  m->Shader = file.shader;
  _shaderNames.insert(m->Shader);
  m->Floats = std::move(file.floats);
  m->Colors = std::move(file.colors);
  for (auto& [k, tex] : file.textures)
    if (!tex.Empty()) m->Textures[k] = tex.Path;
  // the material's pictures are rasterised with it, at load
  auto& textures = _runtime.Service<Textures>();
  for (auto& [k, tex] : m->Textures) textures.Acquire(tex);
  _byPath.emplace(path, m);
  return m;
}

float Materials::FloatOf(const Material& material, const MaterialPropertyBlock* overrides,
                         const std::string& name) const {
  if (overrides)
    if (auto it = overrides->Floats.find(name); it != overrides->Floats.end()) return it->second;
  if (auto it = material.Floats.find(name); it != material.Floats.end()) return it->second;
  return GetGlobalFloat(name, 0);
}

Color Materials::ColorOf(const Material& material, const MaterialPropertyBlock* overrides,
                         const std::string& name) const {
  if (overrides)
    if (auto it = overrides->Colors.find(name); it != overrides->Colors.end()) return it->second;
  if (auto it = material.Colors.find(name); it != material.Colors.end()) return it->second;
  if (auto it = _globalColors.find(name); it != _globalColors.end()) return it->second;
  return Color{1, 1, 1, 1};
}

const std::string* Materials::TextureOf(const Material& material,
                                        const MaterialPropertyBlock* overrides,
                                        const std::string& name) const {
  if (overrides)
    if (auto it = overrides->Textures.find(name); it != overrides->Textures.end())
      return &it->second;
  if (auto it = material.Textures.find(name); it != material.Textures.end()) return &it->second;
  return nullptr;
}

}  // namespace cj
