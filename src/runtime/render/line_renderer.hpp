// SPDX-License-Identifier: MIT
#pragma once
// A line through points, drawn as a band of constant width.
#include <vector>

#include "runtime/render/renderer.hpp"

namespace cj {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3>
      Points;          // world units; in world space, or the object's space when !UseWorldSpace
  float Width = 0.1f;  // world units
  bool UseWorldSpace = true;
  bool Loop = false;  // joins the last point to the first

  int PositionCount() const { return static_cast<int>(Points.size()); }
  // Fails with an argument-out-of-range error outside 0 .. PositionCount() - 1.
  void SetPosition(int index, const Vec3& p);
  Vec3 GetPosition(int index) const;

  void Draw(DrawList& list, float alpha) override;
};

}  // namespace cj
