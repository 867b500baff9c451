// SPDX-License-Identifier: MIT
#include "rails/slider_component.hpp"

#include <gtest/gtest.h>

#include "rail_scene.hpp"
#include "rails/slider_animator.hpp"
#include "runtime/anim/anim_components.hpp"
#include "runtime/anim/animator.hpp"

namespace cj::Rails {
namespace {

using testing::RailHarness;
using testing::Scene;

nlohmann::json Rider(const std::string& name, Vec3 at) {
  auto j = nlohmann::json::parse(R"({"components": [{"type": "SliderComponent"},
      {"type": "SliderAnimator", "Animator": "@./Wheels", "SpeedScale": 0.5}],
      "children": [{"name": "Wheels", "components": [{"type": "Animator"}]}]})");
  j["name"] = name;
  j["position"] = testing::ToJson(at);
  return j;
}

class SliderComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAnimComponents(h.Reg());
    // a curve of 10 local units along y = 5, placed at scale 2: world x 0 to 20 along y = 10
    h.LoadAndStart(Scene({{"Track", {0, 5, 0}, {10, 5, 0}, 11, {0, 0, 0}, 2}},
                         {Rider("Car", {5, 11, 0}), Rider("Stray", {60, 10, 0})}));
  }
  RailHarness h;
};

TEST_F(SliderComponentTest, PlacesTheObjectOnTheRailsAndMovesItBySpeed) {
  auto* car = h.Get<SliderComponent>("Car");
  ASSERT_FALSE(car->ErrorFlag());
  EXPECT_EQ(car->Slider().Transform()->Curve.Get(), h.Curve("Track"));
  EXPECT_NEAR(car->Slider().Transform()->Progress, 0.25f, 1e-6f);
  const Transform& t = h.Find("Car")->GetTransform();
  EXPECT_NEAR(t.Position().x, 5, 1e-5f);
  EXPECT_NEAR(t.Position().y, 10, 1e-5f);
  EXPECT_EQ(t.LocalScale(), (Vec3{2, 2, 2}));  // scaled like its curve
  EXPECT_NEAR((t.Rotation() * Vec3::Forward()).x, 1, 1e-5f);

  car->Slider().SetSpeed(2.5f);  // local units per second
  h.Steps(2, 0.5f);
  EXPECT_NEAR(car->Slider().Transform()->Progress, 0.5f, 1e-6f);
  EXPECT_NEAR(t.Position().x, 10, 1e-5f);  // 2.5 local units a second are 5 world units

  car->Slider().SetSpeed(-3);
  h.Step();
  EXPECT_FLOAT_EQ(h.Get<Animator>("Car/Wheels")->Speed(), -1.5f);  // backwards, times SpeedScale
  EXPECT_GT((t.Rotation() * Vec3::Forward()).x, 0.99f);  // moving backwards keeps the facing
}

TEST_F(SliderComponentTest, AStandingCarIsLeftAloneUntilItsRailsOrItMove) {
  auto* car = h.Get<SliderComponent>("Car");
  Transform& t = h.Find("Car")->GetTransform();
  car->Slider().SetSpeed(0);
  h.Step();
  const unsigned standing = t.Version();
  h.Steps(5);
  EXPECT_EQ(t.Version(), standing);  // nothing placed again

  // the track is lifted by 1: the car follows
  Transform& track = h.Find("Track")->GetTransform();
  track.SetLocalPosition(track.LocalPosition() + Vec3{0, 1, 0});
  h.Step();
  EXPECT_NEAR(t.Position().y, 11, 1e-5f);
  // something else moved the car: the slider puts it back on the rails
  t.SetPosition({0, 0, 0});
  h.Step();
  EXPECT_NEAR(t.Position().x, 5, 1e-5f);
  EXPECT_NEAR(t.Position().y, 11, 1e-5f);
}

TEST_F(SliderComponentTest, AnObjectFarFromEveryEndpointStaysOffTheRails) {
  EXPECT_EQ(h.Errors(), std::vector<std::string>{"Stray: PutOnRails failed"});
  auto* stray = h.Get<SliderComponent>("Stray");
  EXPECT_TRUE(stray->ErrorFlag());
  stray->Slider().SetSpeed(5);
  h.Steps(3);
  EXPECT_EQ(h.Find("Stray")->GetTransform().Position(), (Vec3{60, 10, 0}));
  EXPECT_EQ(h.Find("Stray")->GetTransform().LocalScale(), Vec3::One());

  // put on the rails again once it stands near them
  h.Find("Stray")->GetTransform().SetPosition({19, 9, 0});
  stray->PutOnRails();
  EXPECT_FALSE(stray->ErrorFlag());
  EXPECT_EQ(h.Errors().size(), 1u);
}

}  // namespace
}  // namespace cj::Rails
