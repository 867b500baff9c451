// SPDX-License-Identifier: MIT
// When an animator next needs a frame: at its clip's redraw rate while the clip moves, never in
// a stretch where nothing changes, at once while a transition waits to be taken.
#include <gtest/gtest.h>

#include "anim_test_scene.hpp"

namespace cj {
namespace {

// A breath of 1.6 s then a rest until 4 s, drawn 30 times a second; a blink (a step key) at 3 s.
// A one-second flap that does not loop. A trigger plays it from any state.
const char* kController = R"({
  "parameters": [{"name": "Flap", "type": "trigger"}],
  "defaultState": "Breathe",
  "states": [{"name": "Breathe", "clip": "anim/breathe.clip.json"},
             {"name": "Flap", "clip": "anim/flap.clip.json"}],
  "transitions": [{"anyState": true, "to": "Flap", "conditions": [{"parameter": "Flap"}]}]
})";
const char* kBreathe = R"({
  "length": 4, "loop": true, "redrawRate": 30,
  "tracks": [
    {"path": "Flap", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.8, "value": 1.1},
                                                  {"time": 1.6, "value": 1}, {"time": 4, "value": 1}]},
    {"path": "Flap", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 3, "value": false},
                                                   {"time": 3.25, "value": true}]}
  ]
})";
const char* kFlap = R"({
  "length": 1,
  "tracks": [{"path": "Flap", "property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}]
})";

struct AnimatorRestTest : ::testing::Test {
  AnimScene s;
  Animator* a = nullptr;
  void SetUp() override {
    s.File("anim/rest.controller.json", kController);
    s.File("anim/breathe.clip.json", kBreathe);
    s.File("anim/flap.clip.json", kFlap);
    a = s.Load("anim/rest.controller.json");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
  }
};

TEST_F(AnimatorRestTest, ALoopIsRedrawnAtItsRateWhileItMovesAndNeedsNoFramesInItsRest) {
  struct Case {
    float at;  // seconds into the loop
    bool still;
    double in;
  };
  const Case cases[] = {
      {0.25f, false, 1.0 / 30},  // breathing
      {2.0f, true, 1.0},         // resting, until the blink
      {3.125f, true, 0.125},     // eyes shut, until they open
      {3.5f, true, 0.5},         // until the next breath, at the start of the next pass
      {4.5f, false, 1.0 / 30},   // breathing again
  };
  s.H.Step(0);  // started
  double now = 0;
  for (const Case& c : cases) {
    s.H.Step(static_cast<float>(c.at - now));
    now = c.at;
    const FrameDue due = a->NextChange();
    EXPECT_EQ(due.Still, c.still) << c.at;
    EXPECT_NEAR(due.In, c.in, 1e-4) << c.at;
  }
}

TEST_F(AnimatorRestTest, AClipAtItsEndOrHeldAtSpeedZeroNeedsNothingAndATriggerNeedsAFrame) {
  s.H.Step(0);
  a->SetTrigger("Flap");
  EXPECT_TRUE(a->NextChange().IsNow());  // taken in the next frame
  s.H.Step(0.5f);
  ASSERT_TRUE(a->IsInState("Flap"));
  EXPECT_TRUE(a->NextChange().IsNow());  // turning, at the display's rate
  s.H.Steps(2, 0.5f);
  EXPECT_EQ(a->NextChange().In, FrameDue::kNever);

  a->Play("Breathe", 0, 0.1f);
  EXPECT_FALSE(a->NextChange().Still);
  a->SetSpeed(0);
  EXPECT_EQ(a->NextChange().In, FrameDue::kNever);
}

}  // namespace
}  // namespace cj
