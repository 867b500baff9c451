// SPDX-License-Identifier: MIT
// Screens of every common shape show more of the world than the 16 x 9 design area; what runs on
// past it is drawn as the same thing: the welcome screen's track keeps its sleepers to the side
// edges, the cuckoo game's bell hangs from a rope that reaches the top edge.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/core/camera.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "scene_harness.hpp"

namespace cj {
namespace {

struct Shape {
  int w, h;
  const char* name;
};
constexpr Shape kShapes[] = {{1024, 768, "4:3"},
                             {1280, 800, "16:10"},
                             {1280, 720, "16:9"},
                             {2340, 1080, "19.5:9"},
                             {2520, 1080, "21:9"}};

// The world box of a sprite (its corners through its object's transform).
void WorldBox(const SpriteRenderer& sprite, Vec2& min, Vec2& max) {
  Vec2 a, b;
  sprite.LocalBounds(a, b);
  const Transform& t = sprite.GetTransform();
  min = {1e9f, 1e9f};
  max = {-1e9f, -1e9f};
  for (Vec2 c : {a, b, Vec2{a.x, b.y}, Vec2{b.x, a.y}}) {
    const Vec2 p = t.TransformPoint({c.x, c.y, 0}).xy();
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
}

TEST(ScreenShapes, TheWelcomeTrackRunsWithItsSleepersToTheSideEdges) {
  SceneHarness s;
  s.H.LoadScene("Welcome");
  s.H.Step();
  auto* track = s.H.Get<SpriteRenderer>("Track");
  ASSERT_NE(track, nullptr);
  Vec2 min, max;
  WorldBox(*track, min, max);
  for (const Shape& shape : kShapes) {
    s.H.Rt().MainCamera().SetWindowSize(shape.w, shape.h);
    const float half = s.H.Rt().MainCamera().ViewSize().x / 2;
    EXPECT_LT(min.x, -half) << shape.name;
    EXPECT_GT(max.x, half) << shape.name;
  }
}

TEST(ScreenShapes, TheCuckooGamesBellRopeReachesTheTopEdge) {
  SceneHarness s;
  s.H.LoadScene("GameCuckoo");
  s.H.Step();
  Object* rope = s.H.Find("Toys/Bell/RopeAbove");
  ASSERT_NE(rope, nullptr);
  // the pieces follow on without a gap from the chain's top, and the last reaches highest
  float top = s.WorldOf("Toys/Bell").y;
  for (SpriteRenderer* piece : rope->GetComponentsInChildren<SpriteRenderer>()) {
    Vec2 min, max;
    WorldBox(*piece, min, max);
    EXPECT_LE(min.y, top) << piece->GetObject().Name() << " leaves a gap";
    top = std::max(top, max.y);
  }
  for (const Shape& shape : kShapes) {
    s.H.Rt().MainCamera().SetWindowSize(shape.w, shape.h);
    EXPECT_GT(top, s.H.Rt().MainCamera().ViewSize().y / 2) << shape.name;
  }
}

}  // namespace
}  // namespace cj
