// SPDX-License-Identifier: MIT
#pragma once
// The active rail curves of one runtime in the order the runtime lists them, with a uniform grid
// of their endpoints so that searches near a point visit only the curves that can answer. It is
// rebuilt on the next search after the set of active curves changes; curves do not move while
// they are in use.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/core/math.hpp"

namespace cj {
class Runtime;
}

namespace cj::Rails {

class RailCurve;

class CurveIndex {
 public:
  // World units; a 40-unit search touches at most three cells a side.
  static constexpr float kCellSize = 40;

  explicit CurveIndex(Runtime& runtime) : _runtime(runtime) {}

  void MarkDirty() { _dirty = true; }
  // The active curves in listing order.
  const std::vector<RailCurve*>& Curves();
  // The world positions of a listed curve's start and finish, taken when the index was built.
  struct Ends {
    Vec3 Start, Finish;
  };
  const Ends& EndsOf(const RailCurve& curve) const;
  // The curves with an endpoint that may lie within `radius` of the world point `point` (a
  // superset of those that do), in listing order. The result lives until the next call.
  const std::vector<RailCurve*>& FindNear(const Vec3& point, float radius);

 private:
  void Rebuild();
  static std::int64_t Key(std::int64_t cx, std::int64_t cy);
  static std::int64_t Cell(float coordinate);

  Runtime& _runtime;
  bool _dirty = true;
  std::vector<RailCurve*> _curves;
  std::vector<Ends> _ends;  // by list index
  // Cell key -> list indices of the curves with an endpoint in that cell (x and y only: a
  // superset in 3D too).
  std::unordered_map<std::int64_t, std::vector<int>> _cells;
  std::vector<int> _scratchIndices;
  std::vector<RailCurve*> _scratchCurves;
};

}  // namespace cj::Rails
