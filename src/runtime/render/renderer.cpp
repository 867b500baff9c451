// SPDX-License-Identifier: MIT
#include "runtime/render/renderer.hpp"

#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/render/materials.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

MaterialRef Renderer::GetSharedMaterial() const {
  return Material ? Material : GetRuntime().Service<Materials>().Default();
}

void Renderer::SetSharedMaterial(MaterialRef material) {
  Material = std::move(material);
}

MaterialRef Renderer::GetMaterial() {
  // True on first use and again after another material was assigned: that one is then copied
  // afresh and the earlier instance let go. Otherwise repeated calls return the same instance,
  // with the changes made to it.
  if (!_ownInstance || Material != _ownInstance) {
    MaterialRef shared = GetSharedMaterial();
    _ownInstance = std::make_shared<cj::Material>(*shared);
    _ownInstance->Name = shared->Name + " (Instance)";
    Material = _ownInstance;
  }
  return _ownInstance;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
  _overrides = block;
  // pictures named by overrides are rasterised now, not when drawn
  auto& textures = GetRuntime().Service<Textures>();
  for (auto& [name, path] : _overrides.Textures)
    if (!path.empty()) textures.Acquire(path);
}

void Renderer::SetFloatOverride(const std::string& name, float v) {
  _overrides.SetFloat(name, v);
}

void Renderer::SetColorOverride(const std::string& name, cj::Color c) {
  _overrides.SetColor(name, c);
}

float Renderer::DepthZ() const {
  return GetTransform().Position().z;
}

const cj::Material* Renderer::DrawMaterial() const {
  const cj::Material* m =
      Material ? Material.get() : GetRuntime().Service<Materials>().Default().get();
  // Null tells the caller to draw nothing, so check it before use.
  return m->Missing ? nullptr : m;
}

const MaterialPropertyBlock* Renderer::DrawOverrides() const {
  return _overrides.Empty() ? nullptr : &_overrides;
}

}  // namespace cj
