// SPDX-License-Identifier: MIT
// A soak of the cuckoo clock's toys: random drags, flings, taps and tilts by three fingers and the
// mouse, with now and then a turn of the minute hand. No pose may become NaN, no toy may pass the
// walls around the screen, and nothing may be logged as an error. Two minutes of game time by
// default (a few seconds here); CJ_SOAK_MINUTES=60 runs the hour:
//   CJ_SOAK_MINUTES=60 build/release/tests/test_scenes --gtest_filter=ToysSoak.*
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "runtime/core/device.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/physics/rigidbody_2d.hpp"
#include "scene_harness.hpp"

namespace cj {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Finger {
  int id;
  bool down = false;
  int framesLeft = 0;
  Vec2 at, velocity;
};

TEST(ToysSoak, RandomPlayLeavesEveryToyOnTheScreenAndEveryPoseANumber) {
  const char* env = std::getenv("CJ_SOAK_MINUTES");
  const double minutes = env ? std::atof(env) : 2.0;
  const long long frames = static_cast<long long>(minutes * 60 * 60);

  SceneHarness s;
  Harness& h = s.H;
  h.Rt().Prefs().SetInt("NumStarts", 2);
  h.Rt().Device().OverrideTime({17, 30, 0});
  h.LoadScene("GameCuckoo");
  h.Rt().Trace().Parse("");  // an hour of trace lines is no use to anyone
  h.Step(kDt);

  std::mt19937 random(20261224u);
  auto uniform = [&random](float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(random);
  };
  auto chance = [&](float p) { return uniform(0, 1) < p; };
  std::vector<Rigidbody2D*> toys;
  for (Rigidbody2D* rb : h.Rt().FindComponents<Rigidbody2D>())
    if (rb->BodyType == BodyType2D::Dynamic) toys.push_back(rb);
  ASSERT_GE(toys.size(), 8u);

  Finger fingers[3] = {{1}, {2}, {3}};
  bool mouseDown = false;
  int mouseFrames = 0;
  Vec2 mouseAt;
  long long badPoses = 0, outside = 0;
  for (long long frame = 0; frame < frames; ++frame) {
    for (Finger& f : fingers) {
      if (!f.down && chance(0.02f)) {
        // on a toy mostly, sometimes on the minute hand or anywhere
        const float pick = uniform(0, 1);
        f.at = pick < 0.75f   ? toys[random() % toys.size()]->Position()
               : pick < 0.85f ? Vec2{-2.5f + uniform(-1.2f, 1.2f), 0.379f + uniform(-1.2f, 1.2f)}
                              : Vec2{uniform(-8, 8), uniform(-4.5f, 4.5f)};
        // the back button stays untouched: the soak is of the toys, not of leaving the game
        if (Vec2::Distance(f.at, {-7.0f, 3.7f}) < 0.8f) f.at = {0, 0};
        f.velocity = {uniform(-6, 6), uniform(-6, 6)};
        f.framesLeft = chance(0.3f) ? 3 : static_cast<int>(uniform(10, 150));  // a tap or a drag
        f.down = true;
        h.Input().FingerDown(f.id, h.WorldToScreen(f.at));
      } else if (f.down && --f.framesLeft <= 0) {
        f.down = false;
        h.Input().FingerUp(f.id, h.WorldToScreen(f.at));
      } else if (f.down) {
        if (chance(0.05f)) f.velocity = {uniform(-12, 12), uniform(-12, 12)};  // a fling
        f.at = {std::clamp(f.at.x + f.velocity.x * kDt, -8.0f, 8.0f),
                std::clamp(f.at.y + f.velocity.y * kDt, -4.5f, 4.5f)};
        h.Input().FingerMove(f.id, h.WorldToScreen(f.at));
      }
    }
    if (!mouseDown && chance(0.005f)) {
      mouseDown = true;
      mouseFrames = static_cast<int>(uniform(5, 120));
      mouseAt = toys[random() % toys.size()]->Position();
      h.Input().MouseMove(h.WorldToScreen(mouseAt));
      h.Input().MouseButton(0, true);
    } else if (mouseDown && --mouseFrames <= 0) {
      mouseDown = false;
      h.Input().MouseButton(0, false);
    } else if (mouseDown) {
      mouseAt = {std::clamp(mouseAt.x + uniform(-0.2f, 0.2f), -8.0f, 8.0f),
                 std::clamp(mouseAt.y + uniform(-0.2f, 0.2f), -4.5f, 4.5f)};
      h.Input().MouseMove(h.WorldToScreen(mouseAt));
    }
    if (chance(0.03f)) h.Input().SetAcceleration({uniform(-1, 1), uniform(-1.2f, -0.8f), 0});
    h.Step(kDt);
    ASSERT_EQ(s.Current(), "GameCuckoo") << "at frame " << frame;

    for (Rigidbody2D* rb : toys) {
      const Vec2 p = rb->Position();
      const Vec3 drawn = rb->GetTransform().Position();
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(rb->Rotation()) ||
          !std::isfinite(drawn.x) || !std::isfinite(drawn.y)) {
        if (badPoses++ == 0) {
          ADD_FAILURE() << rb->GetObject().Path() << " NaN at frame " << frame;
        }
      } else {
        // every shape within the walls: the screen's edges, and 0.1 above its top
        for (b2Fixture* f = rb->Body()->GetFixtureList(); f; f = f->GetNext()) {
          const b2AABB box = f->GetAABB(0);
          if (box.lowerBound.x > -8.05f && box.upperBound.x < 8.05f && box.lowerBound.y > -4.55f &&
              box.upperBound.y < 4.65f)
            continue;
          if (outside++ == 0) {
            ADD_FAILURE() << rb->GetObject().Path() << " at " << p.x << ", " << p.y << " at frame "
                          << frame;
          }
        }
      }
    }
    if (frame % 600 == 0) {
      ASSERT_EQ(h.Errors(), std::vector<std::string>{}) << "at frame " << frame;
    }
  }
  EXPECT_EQ(badPoses, 0);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(h.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace cj
