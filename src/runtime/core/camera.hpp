// SPDX-License-Identifier: MIT
#pragma once
// The main camera: orthographic, looking along -z. The scene's design size (world units) is
// fitted into the window; what the window shows past it on either side is more of the world.
// Screen pixels have their origin at the bottom left.
#include "runtime/core/math.hpp"

namespace cj {

class Camera {
 public:
  // World point at the centre of the view.
  Vec2 Position{0, 0};
  // World units that must stay visible, width and height.
  Vec2 DesignSize{16, 9};
  Color Background{0.55f, 0.8f, 0.95f, 1};

  void SetWindowSize(int widthPx, int heightPx) {
    _windowW = widthPx;
    _windowH = heightPx;
  }
  int WindowWidth() const { return _windowW; }
  int WindowHeight() const { return _windowH; }

  // Pixels per world unit after the fit.
  float PixelsPerUnit() const;
  // The visible world rectangle (the design area plus the margins past it).
  Vec2 ViewSize() const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec2 ScreenToWorld(Vec2 screen) const { return ScreenToWorldPoint(Vec3(screen)).xy(); }
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenPoint(Vec3(world)).xy(); }

 private:
  int _windowW = 1280;
  int _windowH = 720;
};

}  // namespace cj
