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

TEST(HighlightAnimatorTest, TheLastAnimatorOfAFrameSetsTheGlobalValue) {
  FxHarness f;
  f.Load(R"({"name": "Slow", "components": [{"type": "HighlightAnimator", "Speed": 1}]},
            {"name": "Fast", "components": [{"type": "HighlightAnimator", "Speed": 3}]})");
  f.h.Step(0.1f);
  EXPECT_NEAR(f.h.Rt().Service<Materials>().GetGlobalFloat("_Phase"), 0.3f, 1e-5);
}

}  // namespace
}  // namespace cj
