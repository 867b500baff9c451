// SPDX-License-Identifier: MIT
#include "runtime/core/camera.hpp"

namespace cj {

float Camera::PixelsPerUnit() const {
  float sx = static_cast<float>(_windowW) / DesignSize.x;
  float sy = static_cast<float>(_windowH) / DesignSize.y;
  // The smaller ratio keeps the whole design area visible: 1000 by 900 pixels over 16 by 9 units
  // gives min(62.5, 100) = 62.5, so ViewSize is 16 by 14.4.
  return std::min(sx, sy);
}

Vec2 Camera::ViewSize() const {
  float ppu = PixelsPerUnit();
  return {static_cast<float>(_windowW) / ppu, static_cast<float>(_windowH) / ppu};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  float ppu = PixelsPerUnit();
  float cx = static_cast<float>(_windowW) * 0.5f, cy = static_cast<float>(_windowH) * 0.5f;
  return {Position.x + (screen.x - cx) / ppu, Position.y + (screen.y - cy) / ppu, screen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  float ppu = PixelsPerUnit();
  float cx = static_cast<float>(_windowW) * 0.5f, cy = static_cast<float>(_windowH) * 0.5f;
  return {cx + (world.x - Position.x) * ppu, cy + (world.y - Position.y) * ppu, world.z};
}

}  // namespace cj
