// SPDX-License-Identifier: MIT
// The physics shapes in the debug overlay, drawn through GL on SDL's offscreen driver, with
// desktop GL and with GLES (the overlay has its own shader): a static box outlined where the
// camera shows it, and nothing of it while the overlay is off.
#include "platform/sdl/physics_debug_draw.hpp"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless/harness.hpp"
#include "platform/sdl/offscreen_view.hpp"
#include "runtime/physics/physics_components.hpp"
#include "runtime/ui/debug_overlay.hpp"
#include "support/keep_gl_loaded.hpp"

namespace cj {
namespace {

class PhysicsDebugDrawTest : public ::testing::TestWithParam<bool> {};

TEST_P(PhysicsDebugDrawTest, TheOverlayOutlinesAStaticBoxWhereTheCameraShowsIt) {
  Harness h;
  RegisterPhysicsComponents(h.Reg());
  std::string error;
  if (GetParam()) setenv("CJ_GLES", "1", 1);
  auto view = OffscreenView::Open(h.Rt(), 640, 360, error);
  unsetenv("CJ_GLES");
  if (!view) GTEST_SKIP() << "no GL context: " << error;
  ASSERT_EQ(!epoxy_is_desktop_gl(), GetParam());
  // 16 x 9 units at 40 px a unit: the box from (2, -1) to (6, 1) spans pixels 400..560, 140..220
  h.Load(R"({"objects": [{"name": "Wall", "position": [4, 0, 0],
                          "components": [{"type": "BoxCollider2D", "Size": [4, 2]}]}]})");
  h.Steps(2);
  auto greenAt = [&](int x, int yFromTop) {
    view->View().Draw();
    Image image = view->View().Capture();
    const uint8_t* p = image.At(x, yFromTop);
    return p[1] > 150 && p[1] > p[0] + 40 && p[1] > p[2] + 40;
  };
  EXPECT_FALSE(greenAt(400, 180)) << "no outline while the overlay is off";
  h.Rt().Service<DebugOverlay>().SetVisible(true);
  EXPECT_TRUE(greenAt(400, 180)) << "the box's left edge";
  EXPECT_TRUE(greenAt(480, 140)) << "its top edge";
  EXPECT_FALSE(greenAt(380, 180)) << "outside it";
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(BothGls, PhysicsDebugDrawTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gles" : "DesktopGl"; });

}  // namespace
}  // namespace cj
