// SPDX-License-Identifier: MIT
// A window sleeps through what the game calls still: the shipped scenes play on through GL on
// SDL's offscreen driver, and wherever the pacer would wait for input, the frames it would skip
// are stepped and drawn one by one anyway; none of them may change a pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/frame_pacer.hpp"
#include "support/keep_gl_loaded.hpp"
#include "support/shipped_scene_view.hpp"

namespace cj {
namespace {

constexpr double kPeriod = 1.0 / 60;

TEST(StillFramesTest, TheFramesAStillScreenSkipsChangeNothing) {
  struct Case {
    const char* scene;
    bool sleeps;  // whether the scene has still stretches at all (a pendulum never stops)
  };
  for (const Case& c :
       {Case{"Welcome", true}, Case{"GameCuckoo", false}, Case{"GameTrains", true}}) {
    ShippedSceneView s(320, 180);
    if (!s.view) GTEST_SKIP() << "no GL context: " << s.error;
    Harness& h = s.h;
    GlRenderer& renderer = s.view->View().Renderer();
    h.LoadScene(c.scene);
    FramePacer pacer(kPeriod);
    int skipped = 0;
    // 30 seconds of play, past the tutorial, the fade and the bell's swing
    for (int frame = 0; frame < 1800; ++frame) {
      h.Step();
      s.view->View().Draw();
      pacer.Stepped(h.Rt().NextFrameDue(), renderer.Changed());
      if (!pacer.Still() || pacer.Wait() < 2 * kPeriod) continue;
      // what a window would not step: up to the catch-up's end, or two seconds of a wait for input
      const int frames = static_cast<int>(std::min(pacer.CatchUp(pacer.Wait()), 2.0) / kPeriod);
      for (int i = 0; i < frames; ++i, ++frame) {
        h.Step();
        s.view->View().Draw();
        ASSERT_FALSE(renderer.Changed()) << c.scene << ": frame " << i << " of a still stretch of "
                                         << frames << " after " << frame << " frames";
      }
      skipped += frames;
    }
    if (c.sleeps) {
      EXPECT_GT(skipped, 300) << c.scene;
    }
    EXPECT_TRUE(h.Errors().empty()) << c.scene << ": " << h.Errors().front();
  }
}

}  // namespace
}  // namespace cj
