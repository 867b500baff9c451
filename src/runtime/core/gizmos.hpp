// SPDX-License-Identifier: MIT
#pragma once
// Debug drawing in world space: lines and wire spheres that components draw while the debug
// overlay shows (Component::OnDrawGizmos). They are drawn over the scene, under the overlay's
// panels, through the main camera; a frame's drawing is cleared before the next one.
#include <vector>

#include "runtime/core/math.hpp"

namespace cj {

class Runtime;

class Gizmos {
 public:
  struct Line {
    Vec3 A, B;
    Color Colour;
  };
  struct Sphere {
    Vec3 Centre;
    float Radius;
    Color Colour;
  };

  Gizmos() = default;
  explicit Gizmos(Runtime&) {}

  void DrawLine(Vec3 a, Vec3 b, Color colour) { _lines.push_back({a, b, colour}); }
  void DrawWireSphere(Vec3 centre, float radius, Color colour) {
    _spheres.push_back({centre, radius, colour});
  }
  void Clear() {
    _lines.clear();
    _spheres.clear();
  }
  const std::vector<Line>& Lines() const { return _lines; }
  const std::vector<Sphere>& Spheres() const { return _spheres; }

 private:
  std::vector<Line> _lines;
  std::vector<Sphere> _spheres;
};

}  // namespace cj
