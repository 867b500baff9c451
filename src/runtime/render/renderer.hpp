// SPDX-License-Identifier: MIT
#pragma once
// The base of everything that draws: a colour, a sorting order, a material (shared until the
// renderer asks for its own instance) and per-object property overrides. A renderer draws while
// it is active and enabled.
#include <string>

#include "runtime/core/component.hpp"
#include "runtime/render/material.hpp"
#include "runtime/render/material_property_block.hpp"

namespace cj {

class DrawList;

class Renderer : public Component {
 public:
  cj::Color Color{1, 1, 1, 1};  // tint and alpha, 0 to 1
  int SortingOrder = 0;         // higher draws on top; equal orders draw nearer z on top
  MaterialRef Material;         // optional: null draws with the plain sprite material

  // The material this renderer draws with (shared with others).
  MaterialRef GetSharedMaterial() const;
  void SetSharedMaterial(MaterialRef material);
  // This renderer's own instance, copied from the shared material on first use.
  MaterialRef GetMaterial();

  // Per-object overrides, read and written as a whole (other overrides stay when a component
  // reads, changes one value and writes the block back).
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _overrides; }
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  void SetFloatOverride(const std::string& name, float v);
  void SetColorOverride(const std::string& name, cj::Color c);
  void ClearOverrides() { _overrides.Clear(); }
  const MaterialPropertyBlock& Overrides() const { return _overrides; }

  // Adds this renderer's triangles; `alpha` is the product of the alpha groups above it.
  virtual void Draw(DrawList& list, float alpha) = 0;
  // Sort key along z: nearer the viewer (larger z) draws later.
  float DepthZ() const;

 protected:
  const cj::Material* DrawMaterial() const;
  const MaterialPropertyBlock* DrawOverrides() const;

 private:
  MaterialRef _ownInstance;
  MaterialPropertyBlock _overrides;
};

}  // namespace cj
