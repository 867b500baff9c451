// SPDX-License-Identifier: MIT
// The window's wait between frames, from what the game said of the next one.
#include "app/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace cj {
namespace {

constexpr double kPeriod = 1.0 / 60;

TEST(FramePacerTest, AStillScreenIsBelievedOnceTwoFramesSaySoAndTheSecondDrewNothingNew) {
  struct Case {
    const char* what;
    FrameDue first, second;
    bool secondChanged;
    double wait;
  };
  const double never = FrameDue::kNever;
  const Case cases[] = {
      {"still twice, nothing new drawn", FrameDue::StillFor(never), FrameDue::StillFor(never),
       false, never},
      {"a timer due in 2 s", FrameDue::StillFor(5), FrameDue::StillFor(2), false, 2},
      {"the frame before moved", FrameDue::Now(), FrameDue::StillFor(never), false, 0},
      {"the second frame drew something new", FrameDue::StillFor(never), FrameDue::StillFor(never),
       true, 0},
      {"something moves", FrameDue::StillFor(never), FrameDue::Now(), false, 0},
      {"a pendulum at 30 a second", FrameDue::Now(), FrameDue::Redraw(1.0 / 30), true, 1.0 / 30},
  };
  for (const Case& c : cases) {
    FramePacer pacer(kPeriod);
    pacer.Stepped(c.first, true);
    pacer.Stepped(c.second, c.secondChanged);
    EXPECT_EQ(pacer.Wait(), c.wait) << c.what;
  }
}

TEST(FramePacerTest, AWaitThatEndsStepsTheStillStretchAndLeavesOneFrameForTheInput) {
  FramePacer pacer(kPeriod);
  pacer.Stepped(FrameDue::StillFor(5), false);
  pacer.Stepped(FrameDue::StillFor(5), false);
  ASSERT_TRUE(pacer.Still());
  // woken by the time: the frame after the catch-up reaches the due time
  EXPECT_DOUBLE_EQ(pacer.CatchUp(5.0), 5.0 - kPeriod);
  // a tap after one second: the tap's frame is one of the display's, whatever came before
  EXPECT_DOUBLE_EQ(pacer.CatchUp(1.0), 1.0 - kPeriod);
  // never beyond what was promised still
  EXPECT_DOUBLE_EQ(pacer.CatchUp(9.0), 5.0 - kPeriod);
  EXPECT_EQ(pacer.CatchUp(kPeriod / 2), 0);

  // a slow motion is not still: its next frame steps the whole time since the last one
  pacer.Stepped(FrameDue::Redraw(1.0 / 30), true);
  EXPECT_FALSE(pacer.Still());
  EXPECT_EQ(pacer.CatchUp(1.0 / 30), 0);
}

}  // namespace
}  // namespace cj
