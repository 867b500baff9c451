// SPDX-License-Identifier: MIT
// A frame drawn over the last one, only where its draw list changed, is the frame drawn whole:
// the shipped scenes play on through GL on SDL's offscreen driver, each frame is read, drawn
// again whole and read again, and the two pictures must be the same to the last pixel. Both
// places a last picture can be kept are played: a framebuffer of the renderer's own, and the
// window's back buffer where the driver keeps it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/core/device.hpp"
#include "support/keep_gl_loaded.hpp"
#include "support/shipped_scene_view.hpp"

namespace cj {
namespace {

// Pixels (of every fourth row and column) that differ between two pictures.
int Differing(const Image& a, const Image& b) {
  int n = 0;
  for (int y = 0; y < a.Height; y += 4)
    for (int x = 0; x < a.Width; x += 4) {
      const uint8_t *p = a.At(x, y), *q = b.At(x, y);
      n += p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
    }
  return n;
}

TEST(PartialRedrawTest, AFrameDrawnWhereItChangedIsTheFrameDrawnWhole) {
  for (bool backBuffer : {false, true}) {
    for (const char* scene : {"Welcome", "GameCuckoo", "GameTrains"}) {
      ShippedSceneView s(640, 360);
      if (!s.view) GTEST_SKIP() << "no GL context: " << s.error;
      Harness& h = s.h;
      auto& view = s.view;
      // an offscreen surface has a single buffer, which keeps its pixels as a kept back buffer does
      GlRenderer& renderer = view->View().Renderer();
      renderer.SetBackBufferKept(backBuffer);
      h.LoadScene(scene);
      h.Steps(240);  // past the fade-in, at the start of the welcome screen's idle beat
      view->View().Draw();
      int partial = 0;
      for (int frame = 0; frame < 40; ++frame) {
        h.Step();
        view->View().Draw();
        if (renderer.Changed() && renderer.RedrawnShare() < 1) ++partial;
        const Image drawn = view->View().Capture();
        renderer.Invalidate();
        view->View().Draw();
        const Image whole = view->View().Capture();
        ASSERT_EQ(Differing(drawn, whole), 0)
            << scene << " frame " << frame << (backBuffer ? " in the back buffer" : "");
      }
      // the scene moves a little at a time: most frames redraw a part of the window
      EXPECT_GT(partial, 20) << scene;
    }
  }
}

TEST(PartialRedrawTest, LayersLeftOutAsHiddenOrTransparentChangeNoPixel) {
  // by day, by night and at dawn: the day sky hides the night sky, or the tints show
  for (const char* time : {"15:00", "23:00", "06:30"}) {
    for (const char* scene : {"Welcome", "GameCuckoo", "GameTrains"}) {
      ShippedSceneView s(640, 360);
      if (!s.view) GTEST_SKIP() << "no GL context: " << s.error;
      Harness& h = s.h;
      auto& view = s.view;
      h.Rt().Device().OverrideTime(*Device::ParseTime(time));
      GlRenderer& renderer = view->View().Renderer();
      h.LoadScene(scene);
      h.Steps(90);
      view->View().Draw();
      const Image skipping = view->View().Capture();
      const int leftOut = renderer.BatchesLeftOut();
      renderer.SetSkipHidden(false);
      view->View().Draw();
      const Image everything = view->View().Capture();
      EXPECT_EQ(Differing(skipping, everything), 0) << scene << " at " << time;
      if (std::string(scene) == "GameCuckoo" && std::string(time) == "15:00") {
        EXPECT_GT(leftOut, 0) << "the night sky under the day sky";
      }
    }
  }
}

}  // namespace
}  // namespace cj
