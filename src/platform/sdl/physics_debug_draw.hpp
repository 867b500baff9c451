// SPDX-License-Identifier: MIT
#pragma once
// The physics world's shapes and joints as the debug overlay shows them: Box2D's debug drawing
// turned into outlines and light fills on the overlay's background (over the scene, under the
// panels), placed through the main camera, in Box2D's colours: static shapes green, moving ones
// pink, sleeping ones grey, joints cyan.
#include <box2d/b2_draw.h>
#include <imgui.h>

#include <vector>

#include "runtime/core/math.hpp"

namespace cj {

class Camera;

class PhysicsDebugDraw : public b2Draw {
 public:
  // For a drawable `pixelHeight` pixels high at `pixelDensity` pixels a point.
  PhysicsDebugDraw(const Camera& camera, float pixelHeight, float pixelDensity);

  void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
  void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
  void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
  void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                       const b2Color& color) override;
  void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
  void DrawTransform(const b2Transform& xf) override;
  void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

 private:
  // A world point in the overlay's points from the top left.
  Vec2 ToOverlay(const b2Vec2& world) const;
  float ToOverlayLength(float world) const;
  std::vector<ImVec2> ToOverlay(const b2Vec2* vertices, int32 vertexCount) const;

  const Camera& _camera;
  float _pixelHeight;
  float _density;
};

}  // namespace cj
