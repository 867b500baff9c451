// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "anim_test_scene.hpp"

namespace cj {
namespace {

// exact in binary, so that frames land on the clips' key times
constexpr float kDt = 0.125f;

// Transitions out of Idle, in the order they are tried.
const char* kMachine = R"({
  "parameters": [
    {"name": "Go", "type": "trigger"}, {"name": "Flip", "type": "trigger"},
    {"name": "Active", "type": "bool"}, {"name": "Hour", "type": "int", "default": 0}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle"}, {"name": "First"}, {"name": "Second"}, {"name": "Equal"}, {"name": "Greater"},
    {"name": "Less"}, {"name": "NotEqual"},
    {"name": "CardFlip", "clip": "anim/flip.clip.json"},
    {"name": "DayCycle", "clip": "anim/day.clip.json", "speed": 1}
  ],
  "transitions": [
    {"from": "Idle", "to": "First", "conditions": [{"parameter": "Go"}, {"parameter": "Active", "equals": true}]},
    {"from": "Idle", "to": "Second", "conditions": [{"parameter": "Active", "equals": true}]},
    {"from": "Idle", "to": "Equal", "conditions": [{"parameter": "Hour", "equals": 5}]},
    {"from": "Idle", "to": "Greater", "conditions": [{"parameter": "Hour", "greater": 20}]},
    {"from": "Idle", "to": "Less", "conditions": [{"parameter": "Hour", "less": -3}]},
    {"from": "Idle", "to": "NotEqual", "conditions": [{"parameter": "Hour", "notEqual": 0}]},
    {"anyState": true, "to": "CardFlip", "conditions": [{"parameter": "Flip"}]},
    {"from": "CardFlip", "to": "Idle", "exitTime": 1}
  ]
})";

// One second: the flap turns over, with calls at the start, the middle and the end.
const char* kFlip = R"({
  "length": 1,
  "tracks": [
    {"path": "Flap", "property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 180}]},
    {"path": "Flap", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.75, "value": false}]},
    {"property": "scale", "keys": [{"time": 0, "value": 1, "step": true}, {"time": 0.5, "value": 2}, {"time": 1, "value": 3}]},
    {"property": "EventRecorder.Level", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}
  ],
  "events": [
    {"time": 1, "method": "EndFlip"}, {"time": 0, "method": "StartFlip"}, {"time": 0.5, "method": "FlipMiddle"}
  ]
})";

// A looping day of 24 s: x follows the hour; noon calls with an argument of each kind.
const char* kDay = R"({
  "length": 24, "loop": true,
  "tracks": [{"property": "position", "keys": [{"time": 0, "value": [0, 1]}, {"time": 24, "value": [24, 1]}]}],
  "events": [
    {"time": 12, "method": "Say", "argument": "noon"}, {"time": 12, "method": "Count", "argument": 12},
    {"time": 12, "method": "Amount", "argument": 0.5}
  ]
})";

struct AnimatorTest : ::testing::Test {
  AnimScene s;
  Animator* a = nullptr;
  void SetUp() override {
    s.File("anim/machine.controller.json", kMachine);
    s.File("anim/flip.clip.json", kFlip);
    s.File("anim/day.clip.json", kDay);
    a = s.Load();
    // A fatal failure in SetUp skips the test body, so the tests can use the pointer without
    // checking it.
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
  }
  int Calls(const std::string& call) {
    return static_cast<int>(std::count(s.Recorder().Calls.begin(), s.Recorder().Calls.end(), call));
  }
};

TEST_F(AnimatorTest, TransitionsAreTriedInOrderOnTheirConditions) {
  struct Case {
    const char* name;
    std::function<void(Animator&)> set;
    const char* state;
    // Whether Go is still set after the frames have run; only a transition that has it as a
    // condition uses it up.
    bool goPending;
  };
  // Hour starts at 0. The values 5, 21 and -4 also satisfy NotEqual, which is listed last, so
  // these cases depend on the order of the transitions; 7 fails the three tests before it and does
  // reach NotEqual.
  const Case cases[] = {
      {"a trigger alone waits", [](Animator& x) { x.SetTrigger("Go"); }, "Idle", true},
      {"the first that holds wins, taking its trigger",
       [](Animator& x) {
         x.SetTrigger("Go");
         x.SetBool("Active", true);
       },
       "First", false},
      {"a reset trigger is gone",
       [](Animator& x) {
         x.SetTrigger("Go");
         // Without Go the transition to First fails, although Active holds, and the next one in
         // line needs Active alone.
         x.ResetTrigger("Go");
         x.SetBool("Active", true);
       },
       "Second", false},
      {"a transition that does not use the trigger leaves it pending",
       [](Animator& x) {
         x.SetTrigger("Go");
         x.SetInteger("Hour", 5);
       },
       "Equal", true},
      {"int greater", [](Animator& x) { x.SetInteger("Hour", 21); }, "Greater", false},
      {"int less", [](Animator& x) { x.SetInteger("Hour", -4); }, "Less", false},
      {"int not equal", [](Animator& x) { x.SetInteger("Hour", 7); }, "NotEqual", false},
      {"nothing holds",
       [](Animator& x) {
         x.SetInteger("Hour", 0);
         x.SetBool("Active", false);
       },
       "Idle", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The numbered transitions of the table start from Idle, so a case can't reuse an animator
    // that has moved on. No case enters a state with a clip, so the controller is the one file
    // written.
    AnimScene fresh;
    fresh.File("anim/machine.controller.json", kMachine);
    Animator* x = fresh.Load();
    EXPECT_EQ(x->CurrentStateName(), "Idle");
    c.set(*x);
    // One frame is enough for the transition; the other two show that the state reached is kept.
    fresh.H.Steps(3, kDt);
    EXPECT_EQ(x->CurrentStateName(), c.state);
    EXPECT_TRUE(x->IsInState(c.state));
    EXPECT_EQ(x->IsTriggerPending("Go"), c.goPending);
  }
}

TEST_F(AnimatorTest, ClipEventsFireAtTheirTimeOncePerPass) {
  a->SetTrigger("Flip");
  // Entering the state does not advance the clip in the same frame, so even the event at time 0
  // waits for the next step.
  s.H.Step(kDt);  // the transition enters CardFlip at its start
  EXPECT_EQ(a->CurrentStateName(), "CardFlip");
  EXPECT_FALSE(a->IsTriggerPending("Flip"));
  EXPECT_TRUE(s.Recorder().Calls.empty());
  // Four frames of 0.125 s bring the clip to exactly 0.5 s. An event on the edge between two
  // frames belongs to the later one, so FlipMiddle is not called yet.
  s.H.Steps(4, kDt);  // 0.5 s in
  EXPECT_EQ(s.Recorder().Calls, (std::vector<std::string>{"StartFlip"}));
  s.H.Step(kDt);
  EXPECT_EQ(Calls("FlipMiddle"), 1);
  // Eight frames since entry make 1 s. The event at the clip's end has no later frame to fall in,
  // so it fires in the frame that reaches the end, before the exit transition leaves the state.
  s.H.Steps(3, kDt);  // at the end: the end call, then the exit transition
  // The clip lists EndFlip first; the calls come in order of time, not of the file.
  EXPECT_EQ(s.Recorder().Calls, (std::vector<std::string>{"StartFlip", "FlipMiddle", "EndFlip"}));
  EXPECT_EQ(a->CurrentStateName(), "Idle");
  EXPECT_EQ(s.CountTrace("trace anim Machine state CardFlip"), 1);
  EXPECT_EQ(s.CountTrace("trace anim Machine state Idle"), 2);  // at creation and on the way back

  // a looping clip calls once for every pass, also when one frame crosses several
  a->Play("DayCycle");
  // The frames cover 0 to 10, 10 to 20 and 20 to 30 s. Noon is at 12 s and then every 24 s, so the
  // next one, at 36 s, is still ahead.
  s.H.Steps(3, 10.0f);  // 0 to 30 s: one noon
  EXPECT_EQ(Calls("Say noon"), 1);
  EXPECT_EQ(Calls("Count 12"), 1);
  EXPECT_EQ(Calls("Amount 0.500000"), 1);
  s.H.Step(60.0f);  // 30 to 90 s: noons at 36, 60 and 84
  EXPECT_EQ(Calls("Say noon"), 4);
  // The normalised time keeps the finished passes: 90 s of a 24 s clip read as 3.75, not 0.75.
  EXPECT_NEAR(a->NormalizedTime(), 90.0f / 24.0f, 1e-4f);
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeWithSpeedZeroHoldsThePose) {
  Object* machine = s.H.Find("Machine");
  for (int frame = 0; frame < 5; ++frame) {
    // as the clock does it: every frame
    a->Play("DayCycle", 0, 0.625f);
    // The speed is set before the step, so the frame adds no time to the position Play has just
    // set: 0.625 of 24 s is hour 15, and x follows the hour.
    a->SetSpeed(0);
    s.H.Step(kDt);
    EXPECT_FLOAT_EQ(machine->GetTransform().LocalPosition().x, 15.0f);
    EXPECT_FLOAT_EQ(machine->GetTransform().LocalPosition().y, 1.0f);
  }
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 0.625f);
  EXPECT_TRUE(s.Recorder().Calls.empty());  // a held or jumped-to pose calls nothing
  // repeating the held pose every frame is traced once
  EXPECT_EQ(s.CountTrace("trace anim Machine play DayCycle 0.625"), 1);
  EXPECT_EQ(s.CountTrace("trace anim Machine speed 0"), 1);
  EXPECT_EQ(s.CountTrace("trace anim Machine state DayCycle"), 1);
  a->SetSpeed(1);
  // From hour 15, one second at speed 1 leads to 16, so the clip goes on from the held pose.
  s.H.Step(1.0f);
  EXPECT_FLOAT_EQ(machine->GetTransform().LocalPosition().x, 16.0f);
}

TEST_F(AnimatorTest, TracksMoveTheObjectAndItsChildren) {
  Object* machine = s.H.Find("Machine");
  Object* flap = s.H.Find("Machine/Flap");
  a->Play("CardFlip");
  // The speed stays 0 for the cases below, so a step applies the pose at just the time given to
  // Play.
  a->SetSpeed(0);
  s.H.Step(kDt);
  // The clip lasts 1 s, so the normalised time equals seconds. Rotation is 180 times the time and
  // Level 10 times. At 0.8 the scale is 0.3 into the 0.5 s between its keys 2 and 3, which gives
  // 2.6. The active track holds its value between keys, so the flap stays on until 0.75.
  struct Case {
    float time;
    float angle, scale, level;
    bool flapActive;
  };
  // scale holds its first key (a step key) until 0.5, then blends
  for (Case c : {Case{0.25f, 45, 1, 2.5f, true}, Case{0.5f, 90, 2, 5, true},
                 Case{0.8f, 144, 2.6f, 8, false}}) {
    SCOPED_TRACE(c.time);
    a->Play("CardFlip", 0, c.time);
    s.H.Step(kDt);
    EXPECT_NEAR(flap->GetTransform().LocalEulerAngles().z, c.angle, 1e-3f);
    EXPECT_NEAR(machine->GetTransform().LocalScale().x, c.scale, 1e-5f);
    EXPECT_NEAR(s.Recorder().Level, c.level, 1e-5f);
    EXPECT_EQ(flap->ActiveSelf(), c.flapActive);
  }
}

// The system holds plain pointers: a destroyed animator must leave it, and the others go on.
TEST_F(AnimatorTest, ADestroyedAnimatorLeavesTheFrameAndTheOthersStillPlay) {
  Object* copy = s.H.Rt().Instantiate(*s.H.Find("Machine"));
  s.H.Step(kDt);
  a->Play("DayCycle");
  copy->GetComponent<Animator>()->Play("DayCycle");
  s.H.Rt().Destroy(copy->GetComponent<Animator>());
  s.H.Step(kDt);
  s.H.Step(kDt);
  EXPECT_NEAR(s.H.Find("Machine")->GetTransform().LocalPosition().x, 2 * kDt, 1e-5f);
  s.H.Rt().Destroy(copy);
  s.H.Step(kDt);
  EXPECT_NEAR(s.H.Find("Machine")->GetTransform().LocalPosition().x, 3 * kDt, 1e-5f);
}

TEST_F(AnimatorTest, TraceWritesChangesOfValuesAndEveryTrigger) {
  for (int i = 0; i < 3; ++i) {
    a->SetBool("Active", false);  // already false
    a->SetInteger("Hour", 13);
    a->SetTrigger("Go");
  }
  a->ResetTrigger("Go");
  // No frame has been stepped since the load: the setters write their lines themselves. Hour gives
  // one line because it changes from 0 to 13 only in the first round, while a trigger is traced
  // even when it is already pending.
  EXPECT_EQ(s.CountTrace("trace anim Machine bool Active false"), 0);
  EXPECT_EQ(s.CountTrace("trace anim Machine int Hour 13"), 1);
  EXPECT_EQ(s.CountTrace("trace anim Machine trigger Go"), 3);
  EXPECT_EQ(s.CountTrace("trace anim Machine reset Go"), 1);
  a->SetBool("Active", true);
  EXPECT_EQ(s.CountTrace("trace anim Machine bool Active true"), 1);
  EXPECT_EQ(a->GetInteger("Hour"), 13);
  EXPECT_TRUE(a->GetBool("Active"));
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndIgnored) {
  for (int i = 0; i < 3; ++i) {
    a->SetBool("Nope", true);
    // A parameter is looked up by name and type together, so the message says there is no int of
    // this name.
    a->SetInteger("Active", 1);  // a bool, not an int
    a->Play("Nowhere");
    s.H.Step(kDt);
  }
  auto errors = s.H.Errors();
  // Nine calls were made, three of each kind; the lines stand in the order in which the kinds
  // first occurred.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("no bool parameter \"Nope\""), std::string::npos);
  EXPECT_NE(errors[1].find("no int parameter \"Active\""), std::string::npos);
  EXPECT_NE(errors[2].find("no state \"Nowhere\""), std::string::npos);
  // Had the int call switched Active on, the animator would have gone to Second.
  EXPECT_EQ(a->CurrentStateName(), "Idle");
}

}  // namespace
}  // namespace cj

namespace cj {
namespace {

TEST(AnimatorCreation, ValuesSetWhileTheObjectIsInactiveAreKept) {
  AnimScene s;
  s.File("anim/machine.controller.json", kMachine);
  s.H.Load(R"({"objects": [{"name": "Number", "active": false,
               "components": [{"type": "Animator", "Controller": "anim/machine.controller.json"}]}]})");
  Object* number = s.H.Find("Number");
  auto* a = number->GetComponent<Animator>();
  // The components of an inactive object are not created yet, so these values arrive before the
  // animator's own creation.
  a->SetInteger("Hour", 21);
  a->SetTrigger("Go");
  // Activation creates the animator, which must not put the controller's default of 0 over the 21
  // set before.
  number->SetActive(true);
  EXPECT_EQ(a->GetInteger("Hour"), 21);
  EXPECT_TRUE(a->IsTriggerPending("Go"));
  s.H.Steps(2);
  // Go alone can't lead to First, so the first transition that holds is the one for an Hour above
  // 20.
  EXPECT_EQ(a->CurrentStateName(), "Greater");
}

}  // namespace
}  // namespace cj
