// SPDX-License-Identifier: MIT
#include "runtime/render/draw_list.hpp"

#include <algorithm>

#include "runtime/render/material_property_block.hpp"

namespace cj {

namespace {
uint8_t Byte(float v) {
  // Adding 0.5 rounds to nearest: 0.5 becomes 128, not 127.
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

bool SameOverrides(const MaterialPropertyBlock* a, const MaterialPropertyBlock* b) {
  bool ea = !a || a->Empty(), eb = !b || b->Empty();
  // A null block and an empty one count as equal.
  if (ea || eb) return ea == eb;
  return a == b || *a == *b;
}
}  // namespace

void DrawList::Use(const Texture* texture, const Material* material,
                   const MaterialPropertyBlock* overrides) {
  ++Items;
  if (!Batches.empty()) {
    DrawBatch& last = Batches.back();
    if (last.MainTexture == texture && last.Mat == material &&
        SameOverrides(last.Overrides, overrides))
      return;
  }
  DrawBatch b;
  b.MainTexture = texture;
  b.Mat = material;
  b.Overrides = overrides && !overrides->Empty() ? overrides : nullptr;
  b.FirstVertex = static_cast<uint32_t>(Vertices.size());
  Batches.push_back(b);
}

void DrawList::Quad(const Vec2 c[4], float u0, float v0, float u1, float v1, Color color) {
  uint8_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a);
  DrawVertex tl{c[0].x, c[0].y, u0, v0, r, g, b, a};
  DrawVertex tr{c[1].x, c[1].y, u1, v0, r, g, b, a};
  DrawVertex br{c[2].x, c[2].y, u1, v1, r, g, b, a};
  DrawVertex bl{c[3].x, c[3].y, u0, v1, r, g, b, a};
  // Two triangles share the diagonal from top left to bottom right.
  Vertices.insert(Vertices.end(), {tl, tr, br, tl, br, bl});
  Batches.back().VertexCount += 6;
}

}  // namespace cj
