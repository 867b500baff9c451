// SPDX-License-Identifier: MIT
#include "runtime/render/line_renderer.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"
#include "runtime/render/draw_list.hpp"

namespace cj {

void LineRenderer::SetPosition(int index, const Vec3& p) {
  if (index < 0 || index >= PositionCount())
    throw ArgumentOutOfRangeError("Index was out of range.");
  Points[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount())
    throw ArgumentOutOfRangeError("Index was out of range.");
  return Points[static_cast<size_t>(index)];
}

namespace {
Vec2 Normal(Vec2 from, Vec2 to) {
  Vec2 d = to - from;
  float len = d.Length();
  // Coincident points have no direction; they give a zero normal instead of a division by zero.
  return len > 1e-6f ? Vec2{-d.y / len, d.x / len} : Vec2{0, 0};
}
}  // namespace

void LineRenderer::Draw(DrawList& list, float alpha) {
  size_t n = Points.size();
  if (n < 2 || Width <= 0) return;
  const cj::Material* material = DrawMaterial();
  if (!material) return;
  std::vector<Vec2> p(n);
  const Transform& t = GetTransform();
  for (size_t i = 0; i < n; ++i)
    p[i] = (UseWorldSpace ? Points[i] : t.TransformPoint(Points[i])).xy();
  // Closing two points would lay a second quad over the only segment.
  bool loop = Loop && n > 2;
  size_t segments = loop ? n : n - 1;
  // mitred joins: each point is offset along the mean of its segments' normals
  float half = Width / 2;
  std::vector<Vec2> left(n), right(n);
  for (size_t i = 0; i < n; ++i) {
    bool hasPrev = i > 0 || loop, hasNext = i + 1 < n || loop;
    Vec2 np = hasPrev ? Normal(p[(i + n - 1) % n], p[i]) : Vec2{};
    Vec2 nn = hasNext ? Normal(p[i], p[(i + 1) % n]) : Vec2{};
    Vec2 m = np + nn;
    float len = m.Length();
    Vec2 offset;
    // The normals cancel when the line doubles straight back, so one segment's own normal replaces
    // the mean.
    if (len < 1e-6f) {
      offset = (hasNext ? nn : np) * half;
    } else {
      m = m / len;
      // At a right-angle turn this is about 0.707, giving an offset of 1.41 half widths, which
      // keeps the band's width; the floor of 0.25 caps it at 4.
      float cosHalf = Vec2::Dot(m, hasNext ? nn : np);
      offset = m * (half / std::max(cosHalf, 0.25f));  // a limit keeps sharp turns short
    }
    left[i] = p[i] + offset;
    right[i] = p[i] - offset;
  }
  cj::Color c = Color;
  c.a *= alpha;
  list.Use(nullptr, material, DrawOverrides());
  for (size_t s = 0; s < segments; ++s) {
    size_t a = s, b = (s + 1) % n;
    Vec2 corners[4] = {left[a], left[b], right[b], right[a]};
    list.Quad(corners, 0, 0, 1, 1, c);
  }
}

}  // namespace cj
