// SPDX-License-Identifier: MIT
#include "rails/curve_index.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rails/rail_curve.hpp"
#include "runtime/core/runtime.hpp"

namespace cj::Rails {

namespace {
// Widens every search a little, so that rounding in a squared distance can never put a curve
// that passes the exact test outside the cells visited.
float Margin(float radius) {
  return radius * 1e-3f + 1e-3f;
}
}  // namespace

std::int64_t CurveIndex::Cell(float coordinate) {
  const float c = std::floor(coordinate / kCellSize);
  // far-off or broken coordinates share the outermost cells instead of overflowing
  constexpr float kLimit = 1e9f;
  if (!(c > -kLimit)) return static_cast<std::int64_t>(-kLimit);
  if (c > kLimit) return static_cast<std::int64_t>(kLimit);
  return static_cast<std::int64_t>(c);
}

std::int64_t CurveIndex::Key(std::int64_t cx, std::int64_t cy) {
  return cx * 4000000007LL + cy;
}

const std::vector<RailCurve*>& CurveIndex::Curves() {
  if (_dirty) Rebuild();
  return _curves;
}

void CurveIndex::Rebuild() {
  _dirty = false;
  _curves = _runtime.FindComponents<RailCurve>();
  _cells.clear();
  _ends.clear();
  for (int i = 0; i < static_cast<int>(_curves.size()); ++i) {
    RailCurve* curve = _curves[i];
    curve->_listIndex = i;
    _ends.push_back({curve->GetStartPosition(), curve->GetFinishPosition()});
    const Vec3 ends[2] = {_ends.back().Start, _ends.back().Finish};
    std::int64_t keys[2];
    for (int e = 0; e < 2; ++e) {
      keys[e] = Key(Cell(ends[e].x), Cell(ends[e].y));
      if (e == 1 && keys[1] == keys[0]) break;
      _cells[keys[e]].push_back(i);
    }
  }
}

const CurveIndex::Ends& CurveIndex::EndsOf(const RailCurve& curve) const {
  return _ends[curve._listIndex];
}

const std::vector<RailCurve*>& CurveIndex::FindNear(const Vec3& point, float radius) {
  if (_dirty) Rebuild();
  _scratchIndices.clear();
  _scratchCurves.clear();
  const float reach = radius + Margin(radius);
  const std::int64_t x0 = Cell(point.x - reach), x1 = Cell(point.x + reach);
  const std::int64_t y0 = Cell(point.y - reach), y1 = Cell(point.y + reach);
  // A huge radius (or a broken point) would visit too many cells: every curve is a candidate.
  if (!(reach < 16 * kCellSize) || x1 - x0 > 16 || y1 - y0 > 16) {
    _scratchCurves = _curves;
    return _scratchCurves;
  }
  for (std::int64_t cx = x0; cx <= x1; ++cx) {
    for (std::int64_t cy = y0; cy <= y1; ++cy) {
      auto it = _cells.find(Key(cx, cy));
      if (it != _cells.end())
        _scratchIndices.insert(_scratchIndices.end(), it->second.begin(), it->second.end());
    }
  }
  std::sort(_scratchIndices.begin(), _scratchIndices.end());
  _scratchIndices.erase(std::unique(_scratchIndices.begin(), _scratchIndices.end()),
                        _scratchIndices.end());
  for (int i : _scratchIndices) _scratchCurves.push_back(_curves[i]);
  return _scratchCurves;
}

}  // namespace cj::Rails
