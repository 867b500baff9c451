// SPDX-License-Identifier: MIT
#include "runtime/render/frame_damage.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cj {

namespace {
// Pixels around a changed triangle that its filtering and edge coverage may touch.
constexpr int kPad = 2;
// Rectangles this close are merged: two passes over nearly the same pixels cost more than one.
constexpr int kNear = 16;
// Past this share of the window, one pass over the whole of it is cheaper than several.
constexpr float kWholeShare = 0.6f;

// `p` clamped to [lo, hi] as an int; not a number (a picture of size NaN) is `ifNaN`, since
// clamping lets NaN through and converting it is undefined.
int ClampToInt(float p, float lo, float hi, float ifNaN) {
  return static_cast<int>(std::isnan(p) ? ifNaN : std::clamp(p, lo, hi));
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.X0, b.X0), std::min(a.Y0, b.Y0), std::max(a.X1, b.X1), std::max(a.Y1, b.Y1)};
}

bool Near(const PixelRect& a, const PixelRect& b) {
  return a.X0 <= b.X1 + kNear && b.X0 <= a.X1 + kNear && a.Y0 <= b.Y1 + kNear &&
         b.Y0 <= a.Y1 + kNear;
}
// The world box around some vertices (at least one).
struct WorldBox {
  float MinX, MinY, MaxX, MaxY;
  WorldBox(const DrawVertex* v, size_t count)
      : MinX(v[0].x), MinY(v[0].y), MaxX(v[0].x), MaxY(v[0].y) {
    for (size_t i = 1; i < count; ++i) {
      MinX = std::min(MinX, v[i].x);
      MaxX = std::max(MaxX, v[i].x);
      MinY = std::min(MinY, v[i].y);
      MaxY = std::max(MaxY, v[i].y);
    }
  }
};
}  // namespace

PixelRect PixelsInside(const DrawVertex* quad, const WindowMapping& view) {
  const WorldBox box(quad, 6);
  for (int i = 0; i < 6; ++i) {
    const bool onX = quad[i].x == box.MinX || quad[i].x == box.MaxX;
    const bool onY = quad[i].y == box.MinY || quad[i].y == box.MaxY;
    if (!onX || !onY) return {};  // a corner off the bounding box: not upright
  }
  // a pixel from the first whose left edge is at or past the quad's, to the last whose right
  // edge is at or before it: every such centre is inside
  // (a coordinate that is not a number covers no pixel)
  auto lo = [](float p, int size) {
    const float s = static_cast<float>(size);
    return ClampToInt(std::ceil(p), 0.0f, s, s);
  };
  auto hi = [](float p, int size) {
    return ClampToInt(std::floor(p), 0.0f, static_cast<float>(size), 0.0f);
  };
  PixelRect r{lo(view.PixelX(box.MinX), view.Width), lo(view.PixelY(box.MinY), view.Height),
              hi(view.PixelX(box.MaxX), view.Width), hi(view.PixelY(box.MaxY), view.Height)};
  return r.X1 > r.X0 && r.Y1 > r.Y0 ? r : PixelRect{};
}

const std::vector<PixelRect>& FrameDamage::Compare(const DrawList& list,
                                                   const std::vector<uint64_t>& batchStates,
                                                   const WindowMapping& view) {
  _rects.clear();
  _whole = false;
  const bool comparable = _valid && view == _view && list.Batches.size() == _batches.size() &&
                          batchStates.size() == _states.size();
  _view = view;
  if (!comparable) WholeWindow();
  for (size_t i = 0; i < list.Batches.size() && !_whole; ++i) {
    const DrawBatch& now = list.Batches[i];
    const DrawBatch& was = _batches[i];
    const DrawVertex* nv = list.Vertices.data() + now.FirstVertex;
    const DrawVertex* wv = _vertices.data() + was.FirstVertex;
    if (batchStates[i] != _states[i] || now.VertexCount != was.VertexCount) {
      DamageTriangles(wv, was.VertexCount);
      DamageTriangles(nv, now.VertexCount);
      continue;
    }
    for (uint32_t t = 0; t + 3 <= now.VertexCount && !_whole; t += 3) {
      if (std::memcmp(nv + t, wv + t, 3 * sizeof(DrawVertex)) == 0) continue;
      DamageTriangles(wv + t, 3);
      DamageTriangles(nv + t, 3);
    }
  }
  // a still frame draws nothing, and needs no batch's reach
  _bounds.resize(_rects.empty() ? 0 : list.Batches.size());
  for (size_t i = 0; i < _bounds.size(); ++i)
    _bounds[i] =
        Bounds(list.Vertices.data() + list.Batches[i].FirstVertex, list.Batches[i].VertexCount);
  _vertices = list.Vertices;
  _batches = list.Batches;
  _states = batchStates;
  _valid = true;
  return _rects;
}

void FrameDamage::DamageTriangles(const DrawVertex* v, size_t count) {
  PixelRect r = Bounds(v, count);
  if (r.X1 > r.X0 && r.Y1 > r.Y0) Add(r);
}

PixelRect FrameDamage::Bounds(const DrawVertex* v, size_t count) const {
  if (count == 0) return {};
  const WorldBox box(v, count);
  // far off-screen corners (a sprite parked at 1e6) clamp before they become ints; a corner
  // that is not a number may be anywhere: the rectangle reaches the window's edge
  auto lo = [](float p, int size) {
    return ClampToInt(p, -1.0f, static_cast<float>(size) + 1.0f, -1.0f);
  };
  auto hi = [](float p, int size) {
    const float s = static_cast<float>(size) + 1.0f;
    return ClampToInt(p, -1.0f, s, s);
  };
  PixelRect r{lo(std::floor(_view.PixelX(box.MinX)), _view.Width) - kPad,
              lo(std::floor(_view.PixelY(box.MinY)), _view.Height) - kPad,
              hi(std::ceil(_view.PixelX(box.MaxX)), _view.Width) + kPad,
              hi(std::ceil(_view.PixelY(box.MaxY)), _view.Height) + kPad};
  r.X0 = std::max(r.X0, 0);
  r.Y0 = std::max(r.Y0, 0);
  r.X1 = std::min(r.X1, _view.Width);
  r.Y1 = std::min(r.Y1, _view.Height);
  if (r.X1 <= r.X0 || r.Y1 <= r.Y0) return {};
  return r;
}

void FrameDamage::Add(PixelRect r) {
  // grow the new rectangle over every one near it, until none is
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < _rects.size(); ++i) {
      if (!Near(_rects[i], r)) continue;
      r = Union(r, _rects[i]);
      _rects.erase(_rects.begin() + static_cast<long>(i));
      merged = true;
      break;
    }
  }
  _rects.push_back(r);
  while (_rects.size() > kMaxRects) {
    // join the pair that grows least
    size_t bestA = 0, bestB = 1;
    long bestGrowth = -1;
    for (size_t a = 0; a < _rects.size(); ++a)
      for (size_t b = a + 1; b < _rects.size(); ++b) {
        long growth = static_cast<long>(Union(_rects[a], _rects[b]).Area()) - _rects[a].Area() -
                      _rects[b].Area();
        if (bestGrowth < 0 || growth < bestGrowth) {
          bestGrowth = growth;
          bestA = a;
          bestB = b;
        }
      }
    _rects[bestA] = Union(_rects[bestA], _rects[bestB]);
    _rects.erase(_rects.begin() + static_cast<long>(bestB));
  }
  long area = 0;
  for (const PixelRect& p : _rects) area += p.Area();
  if (static_cast<float>(area) >
      kWholeShare * static_cast<float>(_view.Width) * static_cast<float>(_view.Height))
    WholeWindow();
}

void FrameDamage::WholeWindow() {
  _rects.assign(1, PixelRect{0, 0, _view.Width, _view.Height});
  _whole = true;
}

}  // namespace cj
