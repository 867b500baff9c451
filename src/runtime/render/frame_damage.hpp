// SPDX-License-Identifier: MIT
#pragma once
// Which parts of the window a frame changes, found by comparing its draw list with the last
// frame's. A child's screen is mostly still (a pendulum swings, a button breathes), and a
// software renderer pays for every pixel it shades: redrawing only what changed keeps an idle
// game near the cost of an idle window.
//
// A batch is compared by its state (everything besides its vertices that decides its pixels:
// shader, textures, uniforms; summarised by the caller as one number) and then triangle by
// triangle. A changed triangle damages the pixels it covered and the pixels it covers now.
#include <cstdint>
#include <vector>

#include "runtime/render/draw_list.hpp"

namespace cj {

// Pixels [X0, X1) x [Y0, Y1), rows counted from the bottom of the window (as GL counts them).
struct PixelRect {
  int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  int Area() const { return (X1 - X0) * (Y1 - Y0); }
  bool operator==(const PixelRect&) const = default;
};

// How world units map to the window's pixels.
struct WindowMapping {
  int Width = 0, Height = 0;  // the window's pixels
  float PixelsPerUnit = 1;
  Vec2 Centre;  // the world point at the window's centre
  Color Background;
  // World units to pixels, rows from the bottom: the centre of the view is the window's centre.
  float PixelX(float x) const { return (x - Centre.x) * PixelsPerUnit + Width * 0.5f; }
  float PixelY(float y) const { return (y - Centre.y) * PixelsPerUnit + Height * 0.5f; }
  bool operator==(const WindowMapping&) const = default;
};

// The pixels whose centres lie inside a quad (six vertices, as DrawList::Quad makes them) that
// is upright in the window; empty for a turned or sheared one.
PixelRect PixelsInside(const DrawVertex* quad, const WindowMapping& view);

class FrameDamage {
 public:
  // Rectangles that together cover every pixel that may differ from the last frame compared;
  // none when the frame is the same. The whole window after Invalidate, on the first frame, and
  // when the view changes. `batchStates` holds one number per batch of `list`.
  const std::vector<PixelRect>& Compare(const DrawList& list,
                                        const std::vector<uint64_t>& batchStates,
                                        const WindowMapping& view);
  // The next Compare returns the whole window (the picture was lost, or a texture went away).
  void Invalidate() { _valid = false; }
  // Of the list compared last, when it changed anything, the pixels each batch may touch (empty
  // when off the window): a rectangle's pass skips the batches outside it.
  const std::vector<PixelRect>& BatchBounds() const { return _bounds; }

  // Damage is merged into at most this many rectangles (each one draws the list once more).
  static constexpr size_t kMaxRects = 6;

 private:
  // The pixels the vertices may touch, clamped to the window (empty when off it).
  PixelRect Bounds(const DrawVertex* v, size_t count) const;
  void DamageTriangles(const DrawVertex* v, size_t count);
  void Add(PixelRect r);
  void WholeWindow();

  bool _whole = false;  // this frame redraws everything

  bool _valid = false;
  WindowMapping _view;
  std::vector<DrawVertex> _vertices;
  std::vector<DrawBatch> _batches;
  std::vector<uint64_t> _states;
  std::vector<PixelRect> _rects;
  std::vector<PixelRect> _bounds;
};

}  // namespace cj
