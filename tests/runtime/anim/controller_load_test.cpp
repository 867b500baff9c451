// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "anim_test_scene.hpp"

namespace cj {
namespace {

TEST(ControllerLoad, ABadControllerGivesOneErrorLineAndTheAnimatorDoesNothing) {
  struct Case {
    const char* name;
    const char* controller;  // null: no file
    // A part of the expected line, searched for as plain text.
    const char* error;
  };
  const Case cases[] = {
      {"missing file", nullptr, "anim/c.controller.json: can't read the file"},
      {"malformed JSON", R"({"states": [)", "anim/c.controller.json: malformed JSON"},
      {"unknown parameter",
       R"({"parameters": [{"name": "Go", "type": "trigger"}], "states": [{"name": "A"}, {"name": "B"}],
           "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Gone"}]}]})",
       "transitions[0].conditions[0].parameter: unknown parameter \"Gone\""},
      {"unknown target state",
       R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Open"}]})",
       "transitions[0].to: unknown state \"Open\""},
      {"unknown source state",
       R"({"states": [{"name": "A"}], "transitions": [{"from": "Closed", "to": "A"}]})",
       "transitions[0].from: unknown state \"Closed\""},
      {"unknown default state", R"({"states": [{"name": "A"}], "defaultState": "Z"})",
       "unknown state \"Z\""},
      {"a test that does not fit the parameter",
       R"({"parameters": [{"name": "On", "type": "bool"}], "states": [{"name": "A"}],
           "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "On", "greater": 1}]}]})",
       "does not fit the bool parameter \"On\""},
      {"unknown parameter type",
       R"({"parameters": [{"name": "X", "type": "float"}], "states": [{"name": "A"}]})",
       "parameters[0].type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimScene s;
    if (c.controller) s.File("anim/c.controller.json", c.controller);
    // This pointer is used after the second load, which therefore has to leave the objects of the
    // first one alive.
    Animator* a = s.Load("anim/c.controller.json");
    s.Load("anim/c.controller.json");  // a second animator on the same file: no second line
    auto errors = s.H.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    // Several of the fragments give only the place inside the JSON, so the file name is checked
    // separately.
    EXPECT_NE(errors[0].find("anim/c.controller.json"), std::string::npos) << errors[0];
    // the game goes on: values are kept for whoever reads them back, nothing plays
    a->SetInteger("Hour", 3);
    s.H.Steps(2);
    EXPECT_EQ(a->GetInteger("Hour"), 3);
    // Hour is declared in none of these controllers. With a controller that loaded, setting it
    // would log an unknown parameter; here the load error has to remain the only line.
    EXPECT_EQ(s.H.Errors().size(), 1u);
  }
}

TEST(ControllerLoad, ClipProblemsAreLoggedOnceAndTheStateStillRuns) {
  struct Case {
    const char* name;
    const char* clip;  // null: no file
    const char* error;
  };
  const Case cases[] = {
      // a clip that fails to load names the controller that holds it
      {"missing clip", nullptr,
       "anim/x.clip.json: can't read the file (a clip of anim/c.controller.json)"},
      {"malformed key",
       R"({"tracks": [{"property": "position", "keys": [{"time": -1, "value": 0}]}]})",
       "anim/x.clip.json: AnimationClip.tracks[0].keys[0].time: expected a time of 0 seconds or "
       "more (a clip of "
       "anim/c.controller.json)"},
      {"a child that is not there",
       R"({"tracks": [{"path": "Lid", "property": "scale", "keys": [{"time": 0, "value": 1}]}]})",
       "Machine has no child Lid"},
      {"a property nothing writes",
       R"({"tracks": [{"property": "wobble", "keys": [{"time": 0, "value": 1}]}]})",
       "nothing animates the property \"wobble\""},
      {"an event no component has", R"({"length": 0.5, "events": [{"time": 0, "method": "Jump"}]})",
       "Animation event Jump of anim/x.clip.json: no component of Machine has it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimScene s;
    // A is left only by the trigger, so the test decides how long the state with the faulty clip
    // runs.
    s.File("anim/c.controller.json", R"({"parameters": [{"name": "Go", "type": "trigger"}],
      "states": [{"name": "A", "clip": "anim/x.clip.json"}, {"name": "B"}],
      "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]},
                      {"from": "B", "to": "A", "exitTime": 1}]})");
    if (c.clip) s.File("anim/x.clip.json", c.clip);
    Animator* a = s.Load("anim/c.controller.json");
    EXPECT_EQ(a->CurrentStateName(), "A");
    s.H.Steps(40, 0.05f);  // two passes through A and B
    // The move to B shows that conditions are still evaluated in a state whose clip is missing or
    // partly unusable.
    a->SetTrigger("Go");
    s.H.Step();
    EXPECT_EQ(a->CurrentStateName(), "B");
    auto errors = s.H.Errors();
    // The missing child, the unknown property and the event without a receiver come up only once
    // the clip is applied to an object, so the log is read after the frames; the many frames of A
    // must not repeat the line.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
  }
}

}  // namespace
}  // namespace cj
