// SPDX-License-Identifier: MIT
// When the runtime says its next frame is due.
#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"

namespace cj {
namespace {

// A component that changes nothing for as long as it is told to say.
struct Waiting : Component {
  double Says = FrameDue::kNever;
  void OnUpdate() override {}
  double NextChangeIn() const override { return Says; }
};
// One that says nothing: it may change something every frame.
struct Silent : Component {
  void OnUpdate() override {}
};

struct FrameDueTest : ::testing::Test {
  Harness h;
  Runtime& rt = h.Rt();
  FrameDue Due() { return rt.NextFrameDue(); }
};

TEST_F(FrameDueTest, ARuntimeWithNothingToDoIsStillUntilInput) {
  h.Step();
  EXPECT_TRUE(Due().Still);
  EXPECT_EQ(Due().In, FrameDue::kNever);
}

TEST_F(FrameDueTest, TimersAndComponentsSayWhenTheyNextChangeSomething) {
  auto* waiting = rt.CreateObject("Waiting")->AddComponent<Waiting>();
  // a component made this frame starts in the next
  EXPECT_TRUE(Due().IsNow());
  h.Step();
  EXPECT_EQ(Due().In, FrameDue::kNever);

  rt.RunAfter(2, nullptr, [] {});
  waiting->Says = 3;
  EXPECT_TRUE(Due().Still);
  EXPECT_DOUBLE_EQ(Due().In, 2);
  h.Step(0.5f);
  EXPECT_DOUBLE_EQ(Due().In, 1.5);
  h.Step(1.5f);  // the timer ran
  EXPECT_DOUBLE_EQ(Due().In, 3);

  // switched off, it has no say
  waiting->Says = 0;
  EXPECT_TRUE(Due().IsNow());
  waiting->GetObject().SetActive(false);
  EXPECT_EQ(Due().In, FrameDue::kNever);

  // one that has not said is taken to change something every frame
  rt.CreateObject("Silent")->AddComponent<Silent>();
  h.Step();
  EXPECT_TRUE(Due().IsNow());
}

TEST_F(FrameDueTest, HeldInputAndWorkForTheNextFrameNeedItAtOnce) {
  h.Step();
  Vec2 p{100, 100};
  // a finger, from the event not taken yet to its last frame down
  h.Input().FingerDown(1, p);
  EXPECT_TRUE(Due().IsNow());
  h.Steps(3);
  EXPECT_TRUE(Due().IsNow());
  h.Input().FingerUp(1, p);
  h.Steps(2);
  EXPECT_FALSE(Due().IsNow());
  // a key held down
  h.Input().Key("Left", true);
  h.Step();
  EXPECT_TRUE(Due().IsNow());
  h.Input().Key("Left", false);
  h.Steps(2);
  EXPECT_FALSE(Due().IsNow());

  // an object to remove at the end of the next frame, a scene to load
  rt.Destroy(rt.CreateObject("Gone"));
  EXPECT_TRUE(Due().IsNow());
  h.Step();
  EXPECT_FALSE(Due().IsNow());
  rt.Scenes().LoadScene("Elsewhere");
  EXPECT_TRUE(Due().IsNow());
}

}  // namespace
}  // namespace cj
