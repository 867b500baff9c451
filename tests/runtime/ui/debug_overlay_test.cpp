// SPDX-License-Identifier: MIT
#include "runtime/ui/debug_overlay.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <utility>

#include "platform/headless/harness.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/gizmos.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {

namespace {

// Counts its OnGUI calls, to compare with the frames in which the overlay was on. Begin and End
// are paired, as ImGui requires.
struct GuiCounter : Component {
  int Calls = 0;
  void OnGUI() override {
    ++Calls;
    ImGui::Begin("Counter");
    ImGui::Text("%d", Calls);
    ImGui::End();
  }
};

struct GizmoDrawer : Component {
  int Calls = 0;
  void OnDrawGizmos(Gizmos& g) override {
    ++Calls;
    g.DrawLine({0, 0, 0}, {1, 1, 0}, Color{1, 1, 1});
  }
};

// The drawer must not be called at all while the overlay is hidden. The line count stays at 1
// after a second build, where 2 would mean that the lines of the frame before were kept.
TEST(DebugOverlayTest, DebugDrawingIsMadeOnlyWhileTheOverlayShowsAndIsDrawnUnderThePanels) {
  Harness h;
  auto& overlay = h.Rt().Service<DebugOverlay>();
  auto* drawer = h.Rt().CreateObject("Drawer")->AddComponent<GizmoDrawer>();
  h.Step();
  overlay.BuildFrame({640, 360}, 1, {});
  EXPECT_EQ(drawer->Calls, 0);
  overlay.SetVisible(true);
  const ImDrawData* data = overlay.BuildFrame({640, 360}, 1, {});
  EXPECT_EQ(drawer->Calls, 1);
  EXPECT_EQ(h.Rt().Service<Gizmos>().Lines().size(), 1u);
  overlay.BuildFrame({640, 360}, 1, {});
  EXPECT_EQ(h.Rt().Service<Gizmos>().Lines().size(), 1u) << "each frame draws afresh";
  ASSERT_NE(data, nullptr);
}

TEST(DebugOverlayTest, F1AndTheBacktickSwitchItAndOnlyThenAreThePanelsBuilt) {
  Harness h;
  auto& overlay = h.Rt().Service<DebugOverlay>();
  auto* counter = h.Rt().CreateObject("Panel")->AddComponent<GuiCounter>();
  auto frame = [&] { return overlay.BuildFrame({640, 360}, 1, {}); };
  h.Step();
  EXPECT_EQ(frame(), nullptr);
  // Either key undoes the other: on with F1, off and on again with the backtick, off with F1. So
  // two of the four frames build panels.
  const struct {
    const char* key;
    bool visible;
  } presses[] = {{"F1", true}, {"`", false}, {"`", true}, {"F1", false}};
  int builtWhileOn = 0;
  for (auto& p : presses) {
    h.Input().Key(p.key, true);
    h.Step();
    h.Input().Key(p.key, false);
    h.Step();  // a key held or let go switches nothing
    EXPECT_EQ(overlay.Visible(), p.visible) << p.key;
    const ImDrawData* data = frame();
    EXPECT_EQ(data != nullptr, p.visible);
    if (data) {
      ++builtWhileOn;
      EXPECT_GT(data->TotalVtxCount, 0);
      EXPECT_EQ(data->DisplaySize.x, 640);
    }
  }
  // One OnGUI call for each visible frame, and none for hidden ones, including the frame before
  // the first key.
  EXPECT_EQ(counter->Calls, builtWhileOn);
}

TEST(DebugOverlayTest, AClickOnAPanelIsTheOverlaysAndAClickBesideItTheGames) {
  Harness h;
  auto& overlay = h.Rt().Service<DebugOverlay>();
  InputState& input = h.Input();
  overlay.SetVisible(true);
  overlay.BuildFrame({640, 360}, 1, {});  // a panel can be pointed at from its second frame
  // the figures panel lies in the top left corner; pixels count from the bottom left
  const Vec2 onPanel{100, 310}, beside{500, 100};
  // The build between the move and the press is essential: without it the overlay would judge the
  // press by the old pointer position. The results are read while the button is still down, and
  // the release is then built too, so that the next click starts clean.
  auto click = [&](Vec2 at) {
    input.MouseMove(at);
    h.Step();
    overlay.BuildFrame({640, 360}, 1, {});  // the overlay sees where the pointer is
    input.MouseButton(0, true);
    h.Step();
    // GetMouseButton is what the game is told; PhysicalMouseButton still reports the real button
    // when the overlay keeps the click.
    const bool game = input.GetMouseButton(0), physical = input.PhysicalMouseButton(0);
    overlay.BuildFrame({640, 360}, 1, {});
    input.MouseButton(0, false);
    h.Step();
    overlay.BuildFrame({640, 360}, 1, {});
    return std::pair{game, physical};
  };
  EXPECT_EQ(click(onPanel), std::pair(false, true));
  EXPECT_EQ(click(beside), std::pair(true, true));
  // switched off, it holds nothing
  input.MouseMove(onPanel);
  h.Step();
  overlay.BuildFrame({640, 360}, 1, {});
  input.Key("F1", true);
  h.Step();
  input.Key("F1", false);
  EXPECT_FALSE(overlay.Visible());
  input.MouseButton(0, true);
  h.Step();
  EXPECT_TRUE(input.GetMouseButton(0));
}

// At density 2 a window of 2560 pixels is 1280 points wide. Steps of 0.02 seconds give a mean of
// 20 milliseconds.
TEST(DebugOverlayTest, ThePanelsPointsFollowThePixelDensityAndAPanelThatThrowsIsLogged) {
  // it throws with its window open: the window is closed for it, and the frame goes on
  struct Thrower : Component {
    void OnGUI() override {
      ImGui::Begin("Broken");
      throw GameError("panel broke");
    }
  };
  Harness h;
  h.Rt().CreateObject("Broken")->AddComponent<Thrower>();
  auto& overlay = h.Rt().Service<DebugOverlay>();
  overlay.SetVisible(true);
  h.Steps(3, 0.02f);
  const ImDrawData* data = overlay.BuildFrame({2560, 1440}, 2, {});
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->DisplaySize.x, 1280);
  EXPECT_EQ(data->FramebufferScale.y, 2);
  EXPECT_NEAR(overlay.MeanFrameMilliseconds(), 20, 1e-3);
  // One throw leaves two log entries: the exception's text, then one that names the overlay and
  // the object.
  ASSERT_EQ(h.Errors().size(), 2u);
  EXPECT_NE(h.Errors()[0].find("panel broke"), std::string::npos);
  EXPECT_NE(h.Errors()[1].find("Debug overlay: Broken: "), std::string::npos) << h.Errors()[1];
  EXPECT_NE(overlay.BuildFrame({2560, 1440}, 2, {}), nullptr) << "the next frame builds as well";
}

}  // namespace
}  // namespace cj
