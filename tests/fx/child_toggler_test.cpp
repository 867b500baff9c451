// SPDX-License-Identifier: MIT
#include "fx/child_toggler.hpp"

#include <gtest/gtest.h>

#include "fx_harness.hpp"
#include "runtime/ui/debug_overlay.hpp"

namespace cj {
namespace {

struct ChildTogglerTest : ::testing::Test {
  FxHarness f;
  ChildToggler* Load(int current) {
    // A and C both start active, so the first frame has to switch children off as well as on.
    f.Load(R"({"name": "Variants", "components": [{"type": "ChildToggler", "CurrentChild": )" +
           std::to_string(current) +
           R"(}], "children": [{"name": "A"}, {"name": "B", "active": false}, {"name": "C"}]})");
    f.h.Step();
    return f.h.Get<ChildToggler>("Variants");
  }
  std::string Shown() {
    std::string on;
    for (auto& child : f.h.Find("Variants")->Children())
      if (child->ActiveSelf()) on += child->Name();
    return on;
  }
};

TEST_F(ChildTogglerTest, NextStepsThroughTheChildrenAndWrapsToTheFirst) {
  ChildToggler* t = Load(2);
  EXPECT_EQ(Shown(), "C") << "the start-up step shows CurrentChild alone";
  // The label counts from one: index 2 reads "3".
  EXPECT_EQ(t->Label(), "Variants: 3");
  const struct {
    int current;
    const char* shown;
    const char* label;
  } steps[] = {{0, "A", "Variants: 1"}, {1, "B", "Variants: 2"}, {2, "C", "Variants: 3"}};
  for (auto& s : steps) {
    t->Next();
    EXPECT_EQ(t->CurrentChild, s.current);
    EXPECT_EQ(Shown(), s.shown);
    EXPECT_EQ(t->Label(), s.label);
  }
}

TEST_F(ChildTogglerTest, AnIndexOutOfRangeShowsNoChild) {
  Load(5);
  EXPECT_EQ(Shown(), "");
  f.h.Get<ChildToggler>("Variants")->CurrentChild = -1;
  // Invoking the update by name applies the new index at once, without another frame.
  f.h.Rt().Service<Registry>().Invoke(*f.h.Find("Variants"), "UpdateToggler");
  EXPECT_EQ(Shown(), "");
}

// The panel through the overlay's immediate-mode interface: a 1280x720 screen, the mouse on
// "Next" (it sits under the 20-pixel space and the label, near the panel's left edge).
TEST_F(ChildTogglerTest, TheOverlaysNextButtonStepsOnlyWhileTheOverlayIsOn) {
  ChildToggler* t = Load(2);
  t->GUIPosition = 10;
  auto& overlay = f.h.Rt().Service<DebugOverlay>();
  const Vec2 next{1280 - ChildToggler::kPanelWidth + 22, 720 - 68};
  auto click = [&] {
    f.h.Input().MouseMove(next);
    // Up, down and up again each get their own frame and overlay build, because an immediate-mode
    // button sees a click only as a change between built frames.
    for (bool down : {false, true, false}) {
      f.h.Input().MouseButton(0, down);
      f.h.Step();
      overlay.BuildFrame({1280, 720}, 1, {});
    }
  };
  click();
  EXPECT_EQ(t->CurrentChild, 2) << "hidden, the overlay draws no panel and takes no click";
  overlay.SetVisible(true);
  click();
  EXPECT_EQ(t->CurrentChild, 0);
  EXPECT_EQ(Shown(), "A");
  click();
  EXPECT_EQ(t->CurrentChild, 1);
}

}  // namespace
}  // namespace cj
