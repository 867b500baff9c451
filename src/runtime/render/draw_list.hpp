// SPDX-License-Identifier: MIT
#pragma once
// What one frame draws: triangles in world units, in drawing order, grouped into batches that
// share a texture, a material and per-object overrides (one draw call each).
#include <cstdint>
#include <vector>

#include "runtime/core/math.hpp"

namespace cj {

struct Texture;
class Material;
class MaterialPropertyBlock;

struct DrawVertex {
  float x, y;  // world units
  float u, v;  // texture coordinates, v = 0 at the top of the picture
  uint8_t r, g, b, a;
};

struct DrawBatch {
  const Texture* MainTexture = nullptr;  // null: plain white
  const Material* Mat = nullptr;
  const MaterialPropertyBlock* Overrides = nullptr;  // null or empty: none
  uint32_t FirstVertex = 0;
  uint32_t VertexCount = 0;
};

class DrawList {
 public:
  std::vector<DrawVertex> Vertices;
  std::vector<DrawBatch> Batches;
  // How many renderers went into the list (before batching).
  int Items = 0;

  void Clear() {
    Vertices.clear();
    Batches.clear();
    Items = 0;
  }
  // Starts a batch for the next vertices unless the last one has the same state.
  void Use(const Texture* texture, const Material* material,
           const MaterialPropertyBlock* overrides);
  // A quad from four corners (top left, top right, bottom right, bottom left) and uv rectangle.
  void Quad(const Vec2 corners[4], float u0, float v0, float u1, float v1, Color color);
};

}  // namespace cj
