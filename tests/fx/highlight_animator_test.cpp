// SPDX-License-Identifier: MIT
#include "fx/highlight_animator.hpp"

#include <gtest/gtest.h>

#include "fx_harness.hpp"
#include "runtime/render/materials.hpp"

namespace cj {
namespace {

TEST(HighlightAnimatorTest, DefaultsSweepFromZeroThenRestAtMinusOneThenSweepFromMinusOne) {
  FxHarness f;
  f.Load(R"({"name": "H", "components": [{"type": "HighlightAnimator"}]})");
  auto phase = [&] { return f.h.Rt().Service<Materials>().GetGlobalFloat("_Phase", 99); };
  const float dt = 0.125f;  // exact in binary: the sums below are exact
  struct Sample {
    int frames;  // frames stepped since the previous sample
    float phase;
  };
  // 0 to 1.0 in the first second; the ninth frame passes 1, so it rests at -1 for 5 s (40 frames);
  // the next sweep runs from -1 to 1 in 2 s (16 frames) and rests again
  const Sample samples[] = {{1, 0.125f},  {7, 1.0f},  {1, -1}, {40, -1},
                            {1, -0.875f}, {15, 1.0f}, {1, -1}};
  int frame = 0;
  for (const Sample& s : samples) {
    f.h.Steps(s.frames, dt);
    frame += s.frames;
    EXPECT_NEAR(phase(), s.phase, 1e-4) << "after frame " << frame;
  }
}

TEST(HighlightAnimatorTest, ASweepAsksForFramesAtItsRedrawRateAndARestForNoneUntilItEnds) {
  FxHarness f;
  f.Load(R"({"name": "H", "components": [{"type": "HighlightAnimator", "Speed": 1, "Delay": 2,
             "RedrawRate": 20}]})");
  auto* h = f.h.Get<HighlightAnimator>("H");
  f.h.Step(0.25f);
  FrameDue sweeping = h->NextFrameDue();
  EXPECT_FALSE(sweeping.Still) << "the glow moves all the while";
  EXPECT_NEAR(sweeping.In, 0.05, 1e-9);
  f.h.Steps(4, 0.25f);  // past the end of the sweep: resting
  FrameDue resting = h->NextFrameDue();
  EXPECT_TRUE(resting.Still);
  EXPECT_NEAR(resting.In, 2.0, 1e-5);
  h->RedrawRate = 0;
  f.h.Steps(8, 0.25f);  // sweeping again, at the display's rate
  EXPECT_TRUE(h->NextFrameDue().IsNow());
}

TEST(HighlightAnimatorTest, TheLastAnimatorOfAFrameSetsTheGlobalValue) {
  FxHarness f;
  f.Load(R"({"name": "Slow", "components": [{"type": "HighlightAnimator", "Speed": 1}]},
            {"name": "Fast", "components": [{"type": "HighlightAnimator", "Speed": 3}]})");
  f.h.Step(0.1f);
  EXPECT_NEAR(f.h.Rt().Service<Materials>().GetGlobalFloat("_Phase"), 0.3f, 1e-5);
}

}  // namespace
}  // namespace cj
