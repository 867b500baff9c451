// SPDX-License-Identifier: MIT
// Nothing is too small for a child's finger: every button of the shipped scenes, and the area
// that takes the clock's hands, is at least 9 mm across on a 6.4-inch 2340x1080 phone.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "runtime/core/camera.hpp"
#include "runtime/core/object.hpp"
#include "runtime/physics/circle_collider_2d.hpp"
#include "runtime/render/render_test_support.hpp"
#include "runtime/ui/ui_button.hpp"
#include "scene_harness.hpp"

namespace cj {
namespace {

// Millimetres a world unit measures on a 6.4-inch 2340x1080 screen (the 9 design units of
// height fill its 1080 pixels).
double MillimetresPerUnit() {
  const double pixelsPerMm = std::hypot(2340.0, 1080.0) / (6.4 * 25.4);
  return 1080.0 / 9.0 / pixelsPerMm;
}

TEST(TargetsTest, EveryControlIsAtLeastNineMillimetresOnAPhone) {
  const double mmPerUnit = MillimetresPerUnit();
  double smallest = 1e9;
  std::string smallestName;
  for (const char* scene : {"Welcome", "GameCuckoo", "GameTrains"}) {
    SceneHarness s;
    // pictures of their own size, so that buttons take their hit areas from their sprites
    s.H.Rt().Service<Textures>().SetRasterizer(std::make_shared<BlankRasterizer>());
    s.H.Rt().MainCamera().SetWindowSize(2340, 1080);
    s.H.LoadScene(scene);
    s.H.Steps(60);  // the first panel has shown
    for (auto& root : s.H.Rt().Roots()) {
      // a hidden panel is measured as it shows: switched on, at its own size
      const bool panel = !root->ActiveSelf();
      root->SetActive(true);
      for (UIButton* button : root->GetComponentsInChildren<UIButton>(true)) {
        Vec2 size = button->LocalHitSize();
        for (const Object* o = &button->GetObject(); o && (o->Parent() || !panel); o = o->Parent())
          size = {size.x * std::fabs(o->GetTransform().LocalScale().x),
                  size.y * std::fabs(o->GetTransform().LocalScale().y)};
        const double mm = std::min(size.x, size.y) * mmPerUnit;
        const std::string name = std::string(scene) + ": " + button->GetObject().Path();
        EXPECT_GE(mm, 9.0) << name;
        if (mm < smallest) smallest = mm, smallestName = name;
      }
    }
    if (std::string(scene) == "GameCuckoo") {
      // the minute hand is taken anywhere on the dial's ring
      auto* ring = s.H.Get<CircleCollider2D>("Clock/MinuteHand");
      ASSERT_NE(ring, nullptr);
      const double mm = 2 * ring->Radius *
                        s.H.Find("Clock/MinuteHand")->GetTransform().LossyScale().x * mmPerUnit;
      EXPECT_GE(mm, 9.0);
    }
  }
  std::cout << "smallest control: " << smallestName << ", " << smallest << " mm\n";
}

}  // namespace
}  // namespace cj
