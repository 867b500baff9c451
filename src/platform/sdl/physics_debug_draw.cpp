// SPDX-License-Identifier: MIT
#include "platform/sdl/physics_debug_draw.hpp"

#include <imgui.h>

#include <algorithm>
#include <vector>

#include "runtime/core/camera.hpp"

namespace cj {

namespace {
// Box2D's own alpha is ignored in favour of the caller's.
ImU32 ToImColor(const b2Color& c, float alpha) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, alpha));
}
constexpr float kLine = 2;           // points
constexpr float kFillAlpha = 0.25f;  // the scene stays readable under a filled shape
}  // namespace

// The camera is held by reference and must outlive this object. The density's floor of 0.01 keeps
// the later divisions away from zero.
PhysicsDebugDraw::PhysicsDebugDraw(const Camera& camera, float pixelHeight, float pixelDensity)
    : _camera(camera), _pixelHeight(pixelHeight), _density(std::max(pixelDensity, 0.01f)) {
  // Box2D asks its drawer's flags what to draw; bounding boxes, contact pairs and centres of mass
  // stay off.
  SetFlags(e_shapeBit | e_jointBit);
}

// The camera's y counts up from the bottom and the overlay's down from the top, hence the flip. At
// a height of 1200 pixels and density 2, screen (400, 300) becomes (200, 450).
Vec2 PhysicsDebugDraw::ToOverlay(const b2Vec2& world) const {
  const Vec2 screen = _camera.WorldToScreen({world.x, world.y});
  return {screen.x / _density, (_pixelHeight - screen.y) / _density};
}

// A length has no origin, so it takes the scale without the flip.
float PhysicsDebugDraw::ToOverlayLength(float world) const {
  return world * _camera.PixelsPerUnit() / _density;
}

std::vector<ImVec2> PhysicsDebugDraw::ToOverlay(const b2Vec2* vertices, int32 vertexCount) const {
  std::vector<ImVec2> points;
  for (int32 i = 0; i < vertexCount; ++i) {
    const Vec2 p = ToOverlay(vertices[i]);
    points.emplace_back(p.x, p.y);
  }
  return points;
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount,
                                   const b2Color& color) {
  const std::vector<ImVec2> points = ToOverlay(vertices, vertexCount);
  // The closed flag adds the edge from the last vertex back to the first.
  ImGui::GetBackgroundDrawList()->AddPolyline(points.data(), vertexCount, ToImColor(color, 1),
                                              ImDrawFlags_Closed, kLine);
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount,
                                        const b2Color& color) {
  const std::vector<ImVec2> points = ToOverlay(vertices, vertexCount);
  // Box2D's polygons are convex
  ImDrawList* list = ImGui::GetBackgroundDrawList();
  list->AddConvexPolyFilled(points.data(), vertexCount, ToImColor(color, kFillAlpha));
  list->AddPolyline(points.data(), vertexCount, ToImColor(color, 1), ImDrawFlags_Closed, kLine);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
  const Vec2 c = ToOverlay(center);
  // Zero segments lets ImGui choose a count to suit the radius.
  ImGui::GetBackgroundDrawList()->AddCircle(ImVec2(c.x, c.y), ToOverlayLength(radius),
                                            ToImColor(color, 1), 0, kLine);
}

// `axis` is taken as a unit vector: with r = 10, axis (0, 1) draws a line from the centre to 10
// points above it.
void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                       const b2Color& color) {
  const Vec2 c = ToOverlay(center);
  const float r = ToOverlayLength(radius);
  ImDrawList* list = ImGui::GetBackgroundDrawList();
  list->AddCircleFilled(ImVec2(c.x, c.y), r, ToImColor(color, kFillAlpha));
  list->AddCircle(ImVec2(c.x, c.y), r, ToImColor(color, 1), 0, kLine);
  // the radius along the body's x axis shows how it has turned (y points down on the overlay)
  list->AddLine(ImVec2(c.x, c.y), ImVec2(c.x + r * axis.x, c.y - r * axis.y), ToImColor(color, 1),
                kLine);
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
  const Vec2 a = ToOverlay(p1), b = ToOverlay(p2);
  ImGui::GetBackgroundDrawList()->AddLine(ImVec2(a.x, a.y), ImVec2(b.x, b.y), ToImColor(color, 1),
                                          kLine);
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& xf) {
  // a short red x axis and green y axis
  const float axis = 0.4f;
  // The length is in world units, so the axes grow and shrink with the camera's zoom.
  DrawSegment(xf.p, xf.p + axis * xf.q.GetXAxis(), b2Color(1, 0, 0));
  DrawSegment(xf.p, xf.p + axis * xf.q.GetYAxis(), b2Color(0, 1, 0));
}

// `size` is used as a diameter in overlay points, so a dot stays equally large at any zoom.
void PhysicsDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
  const Vec2 c = ToOverlay(p);
  ImGui::GetBackgroundDrawList()->AddCircleFilled(ImVec2(c.x, c.y), size / 2, ToImColor(color, 1));
}

}  // namespace cj
