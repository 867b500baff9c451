// SPDX-License-Identifier: MIT
#include "runtime/core/math.hpp"

#include <gtest/gtest.h>

#include "runtime/core/camera.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"

namespace cj {
namespace {

TEST(MathTest, EulerZReadsInZeroTo360) {
  struct Case {
    float z, expected;
  } cases[] = {{0, 0},   {1, 1},     {-1, 359}, {359.5f, 359.5f}, {360, 0}, {-0.001f, 359.999f},
               {90, 90}, {-90, 270}, {725, 5}};
  for (auto& c : cases) {
    float got = Quat::Euler(0, 0, c.z).EulerAngles().z;
    // For z = -0.001 a reading of 0 is lifted to 360, which lies within 0.01 of the expected
    // 359.999.
    if (c.expected > 359.99f && got < 0.01f) got += 360;  // both read the same direction
    EXPECT_NEAR(got, c.expected, 0.01f) << "z = " << c.z;
    EXPECT_GE(got, 0.0f);
    // The slack above 360 admits a reading that was lifted just above.
    EXPECT_LT(got, 360.0f + 1e-3f);
  }
}

TEST(MathTest, NormalizingTinyVectorsGivesZero) {
  EXPECT_EQ(Vec3(0.000005f, 0, 0).Normalized(), Vec3());
  // A length of 0.00001 still counts as zero; twice that already normalizes to length 1.
  EXPECT_EQ(Vec3(0.00001f, 0, 0).Normalized(), Vec3());
  EXPECT_NEAR(Vec3(0.00002f, 0, 0).Normalized().x, 1.0f, 1e-6f);
}

TEST(MathTest, LookRotationAndAngles) {
  Quat q = Quat::LookRotation({1, 0, 0}, {0, 1, 0});
  Vec3 f = q * Vec3::Forward();
  EXPECT_NEAR(f.x, 1, 1e-5f);
  EXPECT_NEAR((q * Vec3::Up()).y, 1, 1e-5f);
  EXPECT_NEAR(Quat::Angle(Quat::Euler(0, 0, 10), Quat::Euler(0, 0, 40)), 30, 1e-3f);
  EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::Identity()), 0, 1e-6f);
  EXPECT_NEAR(Quat::Dot(Quat::Identity(), Quat::Euler(0, 0, 180)), 0, 1e-6f);
}

TEST(TransformTest, PointsAndDirectionsMapBothWays) {
  Runtime rt;
  Object* parent = rt.CreateObject("P");
  parent->GetTransform().SetLocalPosition({2, 1, 0});
  parent->GetTransform().SetLocalRotation(Quat::Euler(0, 0, 90));
  parent->GetTransform().SetLocalScale({2, 2, 2});
  Object* child = rt.CreateObject("C", parent);
  child->GetTransform().SetLocalPosition({1, 0, 0});
  // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0), then moved by (2, 1, 0),
  // giving (2, 3, 0).
  Vec3 w = child->GetTransform().Position();
  EXPECT_NEAR(w.x, 2, 1e-5f);
  EXPECT_NEAR(w.y, 3, 1e-5f);
  Vec3 back = parent->GetTransform().InverseTransformPoint(w);
  EXPECT_NEAR(back.x, 1, 1e-5f);
  EXPECT_NEAR(back.y, 0, 1e-5f);
  // The length stays 1 although the parent's scale is 2: directions are turned but not scaled.
  Vec3 d = parent->GetTransform().TransformDirection({1, 0, 0});
  EXPECT_NEAR(d.y, 1, 1e-5f);
  child->SetParent(nullptr);
  EXPECT_NEAR(child->GetTransform().Position().y, 3, 1e-5f) << "world placement kept";
}

TEST(CameraTest, ScreenAndWorldRoundTripWithLetterbox) {
  struct Case {
    int w, h;
    Vec2 screen, world;
  } cases[] = {
      {1280, 720, {640, 360}, {0, 0}},      // 16:9: the design fits exactly
      {1280, 720, {1280, 720}, {8, 4.5f}},  // top right corner
      {1024, 768, {512, 384}, {0, 0}},      // 4:3: bars above and below
      {1024, 768, {1024, 384}, {8, 0}},     // width fits, 64 px per unit
      {1024, 768, {512, 768}, {0, 6}},      // the bar shows more world above
  };
  // At 1024 pixels for 16 units the scale is 64, so half the height, 384 pixels, shows 6 units
  // instead of 4.5.
  for (auto& c : cases) {
    Camera cam;
    cam.SetWindowSize(c.w, c.h);
    Vec2 world = cam.ScreenToWorld(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(world.y, c.world.y, 1e-4f) << c.w << "x" << c.h;
    Vec2 back = cam.WorldToScreen(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
  }
}

}  // namespace
}  // namespace cj
