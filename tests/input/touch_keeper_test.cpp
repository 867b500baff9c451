// SPDX-License-Identifier: MIT
// The touch keeper: polling, start / drag / tap / release order, collisions, single instance,
// and the simulated finger.
#include "input/touch_keeper.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "input/input_components.hpp"
#include "input/touch_faker.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/data/type_builder.hpp"

namespace cj {
namespace {

// The running test's event list, null outside a test. It is global because the recorder is created
// from scene data and cannot be handed a pointer.
std::vector<std::string>* gEvents = nullptr;
// Makes the next release listener throw, once.
bool gThrowOnRelease = false;

// Subscribes to every touch and writes "<event> <finger id> <duration>".
class TouchRecorder : public Component {
 public:
  void OnStart() override {
    TouchKeeper::Instance(GetRuntime())->OnTouchStarted.Add(this, [this](Touch& t) {
      Write("start", t);
      t.OnDrag.Add(this, [this](Touch& d) { Write("drag", d); });
      t.OnTap.Add(this, [this](Touch& d) { Write("tap", d); });
      t.OnRelease.Add(this, [this](Touch& d) {
        Write("release", d);
        if (gThrowOnRelease) {
          gThrowOnRelease = false;
          throw GameError("listener failed on purpose");
        }
      });
    });
  }
  static void Write(const char* what, const Touch& t) {
    if (gEvents) gEvents->push_back(fmt::format("{} {} {:.3f}", what, t.FingerId(), t.Duration()));
  }
};

// A source that reports a fixed list of records.
class ListProvider : public ITouchProvider {
 public:
  // Tests change this between frames. Update does nothing, so the same records are reported each
  // frame until the list is edited.
  std::vector<Touch::Attributes> Reports;
  int TouchCount() const override { return static_cast<int>(Reports.size()); }
  Touch::Attributes GetTouch(int index) override { return Reports.at(static_cast<size_t>(index)); }
  void Update() override {}
};

// The phase defaults to Moved, not Began: the keeper starts a touch when it first sees an id,
// whatever phase is reported.
Touch::Attributes Report(int id, TouchPhase phase = TouchPhase::Moved) {
  Touch::Attributes a;
  a.FingerId = id;
  a.Phase = phase;
  return a;
}

using Events = std::vector<std::string>;

class TouchKeeperTest : public ::testing::Test {
 protected:
  // Types are registered before a scene names them. Mouse simulation is off, as the first finger
  // would otherwise also be reported as the mouse and double the events.
  void SetUp() override {
    gEvents = &events;
    RegisterInputComponents(h.Reg());
    h.Reg().Add<TouchRecorder>("TouchRecorder");
    h.Input().SimulateMouseWithTouches = false;
  }
  // Runs before the harness is destroyed, so nothing raised during its teardown is recorded.
  void TearDown() override {
    gEvents = nullptr;
    gThrowOnRelease = false;
  }
  // The doubled braces are fmt's escapes for single ones. extraObjects is pasted right after the
  // first object, so it has to begin with a comma.
  void LoadKeeper(float maxTapDelay = 0.3f, const std::string& extraObjects = "") {
    h.Load(fmt::format(R"({{"objects": [{{"name": "Input", "components": [
      {{"type": "TouchKeeper", "MaxTapDelay": {}}}, {{"type": "TouchRecorder"}}]}}{}]}})",
                       maxTapDelay, extraObjects));
  }
  // Hands over the events so far and leaves the list empty, so each check sees only what happened
  // since the last one.
  Events Take() { return std::exchange(events, {}); }
  Events events;
  Harness h;
};

TEST_F(TouchKeeperTest, OneFingerStartsDragsTapsAndReleases) {
  LoadKeeper();
  h.Input().FingerDown(7, {100, 100});
  h.Step(0.02f);
  EXPECT_EQ(Take(), (Events{"start 7 0.000"}));
  for (int frame = 2; frame <= 5; ++frame) {
    if (frame == 3) h.Input().FingerMove(7, {120, 100});  // moved or not, every frame drags
    h.Step(0.02f);
  }
  EXPECT_EQ(Take(), (Events{"drag 7 0.020", "drag 7 0.040", "drag 7 0.060", "drag 7 0.080"}));
  EXPECT_EQ(TouchKeeper::Instance(h.Rt())->FindTouch(7)->Position(), (Vec2{120, 100}));
  h.Input().FingerUp(7, {500, 500});
  h.Step(0.02f);
  EXPECT_EQ(Take(), (Events{"tap 7 0.080", "release 7 0.080"}));
  EXPECT_EQ(TouchKeeper::Instance(h.Rt())->TrackedTouchCount(), 0u);
  h.Step(0.02f);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TouchKeeperTest, TapNeedsADurationUpToMaxTapDelay) {
  struct Case {
    int framesDown;
    bool canceled;
    bool taps;
  };
  // 0.125 s frames add up exactly: 3 frames down give a Duration of 0.25
  const Case cases[] = {
      {1, false, true}, {3, false, true}, {4, false, false}, {3, true, true}, {4, true, false}};
  // The limit is inclusive: 3 frames give 0.25 and tap, 4 give 0.375 and do not. A canceled finger
  // is judged by the same rule.
  LoadKeeper(0.25f);
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} frames, canceled {}", c.framesDown, c.canceled));
    h.Input().FingerDown(1, {10, 10});
    h.Steps(c.framesDown, 0.125f);
    h.Input().FingerUp(1, {10, 10}, c.canceled);
    h.Step(0.125f);
    Events e = Take();
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.back().rfind("release 1", 0), 0u);
    bool tapped =
        std::find_if(e.begin(), e.end(), [](auto& s) { return s.rfind("tap", 0) == 0; }) != e.end();
    EXPECT_EQ(tapped, c.taps);
  }
}

TEST_F(TouchKeeperTest, ATouchThatMovedMoreThanMaxTapDistanceIsNoTap) {
  struct Case {
    float farthest;  // world units from where the touch came down, at its farthest
    float end;       // and where it is lifted
    bool taps;
  };
  // the default 0.4 units; a nudge away and back is no tap either
  const Case cases[] = {
      {0, 0, true}, {0.3f, 0.3f, true}, {0.4f, 0.4f, true}, {0.6f, 0.6f, false}, {1.5f, 0, false}};
  LoadKeeper(0.25f);
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("farthest {}, lifted at {}", c.farthest, c.end));
    // Distances are in world units, so each position is converted to the screen pixels that the
    // input takes.
    const Vec2 start = h.WorldToScreen({0, 0});
    h.Input().FingerDown(1, start);
    h.Step(0.02f);
    h.Input().FingerMove(1, h.WorldToScreen({c.farthest, 0}));
    h.Step(0.02f);
    h.Input().FingerMove(1, h.WorldToScreen({c.end, 0}));
    h.Step(0.02f);
    h.Input().FingerUp(1, h.WorldToScreen({c.end, 0}));
    // The touch lasts 0.04 s by now, far below the 0.25 s limit, so distance alone decides. In the
    // last case it ends where it began, but its farthest point of 1.5 still rules out a tap.
    h.Step(0.02f);
    Events e = Take();
    bool tapped =
        std::find_if(e.begin(), e.end(), [](auto& s) { return s.rfind("tap", 0) == 0; }) != e.end();
    EXPECT_EQ(tapped, c.taps);
  }
}

// A tap quicker than a frame is not lost: the finger comes down in one frame and goes up in the
// next, each where it happened.
TEST_F(TouchKeeperTest, AFingerDownAndUpBetweenFramesIsATap) {
  LoadKeeper();
  h.Input().FingerDown(4, {10, 10});
  h.Input().FingerUp(4, {10, 10});
  h.Step();
  EXPECT_EQ(Take(), (Events{"start 4 0.000"}));
  h.Step();
  EXPECT_EQ(Take(), (Events{"tap 4 0.000", "release 4 0.000"}));
}

TEST_F(TouchKeeperTest, TouchesOfOneFrameStartInSourceOrder) {
  LoadKeeper();
  h.Input().FingerDown(5, {10, 10});
  h.Input().FingerDown(2, {20, 20});
  h.Input().MouseButton(0, true);
  h.Step();
  // Fingers keep the order in which they came down, not the order of their ids, and the mouse, id
  // 1234, follows the touch screen.
  EXPECT_EQ(Take(), (Events{"start 5 0.000", "start 2 0.000", "start 1234 0.000"}));

  // while the runtime presents the first finger as the mouse, that finger is tracked twice
  h.Input().MouseButton(0, false);
  h.Input().FingerUp(5, {10, 10});
  h.Input().FingerUp(2, {20, 20});
  h.Step();
  // Drops the releases of the first part.
  Take();
  h.Input().SimulateMouseWithTouches = true;
  h.Input().FingerDown(8, {30, 30});
  h.Step();
  EXPECT_EQ(Take(), (Events{"start 8 0.000", "start 1234 0.000"}));
}

TEST_F(TouchKeeperTest, AReusedFingerIdFailsTheWholeFrame) {
  struct Case {
    const char* name;
    std::vector<Touch::Attributes> reports;
    int screenFinger;  // also held on the touch screen, or 0
    int collidingId;
  };
  const Case cases[] = {
      {"one source twice", {Report(5), Report(5)}, 0, 5},
      {"an ended report also collides", {Report(5), Report(5, TouchPhase::Ended)}, 0, 5},
      {"a second source", {Report(6)}, 6, 6},
  };
  LoadKeeper();
  ListProvider list;
  TouchKeeper* keeper = TouchKeeper::Instance(h.Rt());
  keeper->AddProvider(&list);
  h.Input().FingerDown(1, {10, 10});
  h.Step(0.125f);
  h.Step(0.125f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Take();
    h.Log().ClearCaptured();
    list.Reports = c.reports;
    if (c.screenFinger) h.Input().FingerDown(c.screenFinger, {50, 50});
    float before = keeper->FindTouch(1)->Duration();
    h.Steps(2, 0.125f);
    EXPECT_TRUE(Take().empty()) << "no start, drag, tap or release while the ids collide";
    EXPECT_EQ(keeper->FindTouch(1)->Duration(), before);
    EXPECT_EQ(keeper->TrackedTouchCount(), 1u);
    std::string message = fmt::format(
        "FingerId collision happened. Provider ListProvider reported an already existing id {}",
        c.collidingId);
    EXPECT_EQ(h.Errors(), (std::vector<std::string>{message, message}));

    list.Reports.clear();
    if (c.screenFinger) h.Input().FingerUp(c.screenFinger, {50, 50});
    h.Step(0.125f);
    EXPECT_EQ(Take(), (Events{fmt::format("drag 1 {:.3f}", before + 0.125f)}));
  }
  keeper->RemoveProvider(&list);
}

// SDL may lose a finger-up, or report a finger-down for an id that is held: the old touch ends at
// once and the new one begins, with one line in the log and no error.
TEST_F(TouchKeeperTest, AFingerDownForAHeldIdEndsTheOldTouchAtOnce) {
  for (bool liftedBetweenFrames : {false, true}) {
    SCOPED_TRACE(liftedBetweenFrames ? "lifted and down again between frames"
                                     : "the finger-up was lost");
    h.Log().ClearCaptured();
    LoadKeeper();
    h.Input().FingerDown(5, {10, 10});
    h.Steps(4, 0.125f);
    Take();
    if (liftedBetweenFrames) h.Input().FingerUp(5, {10, 10});
    h.Input().FingerDown(5, {300, 300});
    h.Step(0.125f);
    if (liftedBetweenFrames) {
      // the lift is seen in its own frame, the new touch in the next
      EXPECT_EQ(Take(), (Events{"release 5 0.375"}));
      h.Step(0.125f);
      EXPECT_EQ(Take(), (Events{"start 5 0.000"}));
    } else {
      EXPECT_EQ(Take(), (Events{"release 5 0.375", "start 5 0.000"}));
    }
    TouchKeeper* keeper = TouchKeeper::Instance(h.Rt());
    EXPECT_EQ(keeper->FindTouch(5)->Position(), Vec2(300, 300));
    h.Input().FingerMove(5, {310, 300});
    h.Step(0.125f);
    EXPECT_EQ(Take(), (Events{"drag 5 0.125"}));
    h.Input().FingerUp(5, {310, 300});
    h.Step(0.125f);
    EXPECT_EQ(Take(), (Events{"tap 5 0.125", "release 5 0.125"}));
    EXPECT_TRUE(h.Errors().empty());
    // only a lost finger-up is reported; a lift seen in its own frame is no fault
    EXPECT_EQ(h.Log().Captured().size(), liftedBetweenFrames ? 0u : 1u);
    EXPECT_EQ(keeper->TrackedTouchCount(), 0u);
    h.Rt().Destroy(h.Find("Input"));
    h.Step();
  }
}

TEST_F(TouchKeeperTest, SourcesAreKeptOnceAndRemovedQuietly) {
  LoadKeeper();
  ListProvider list;
  list.Reports = {Report(40)};
  TouchKeeper* keeper = TouchKeeper::Instance(h.Rt());
  keeper->RemoveProvider(&list);  // not registered: nothing happens
  keeper->AddProvider(&list);
  keeper->AddProvider(&list);  // a second entry would collide with itself
  h.Step();
  EXPECT_EQ(Take(), (Events{"start 40 0.000"}));
  EXPECT_TRUE(h.Errors().empty());
  keeper->RemoveProvider(&list);
  h.Step();
  EXPECT_EQ(Take(), (Events{"tap 40 0.000", "release 40 0.000"}));
}

TEST_F(TouchKeeperTest, OnlyOneKeeperRegisters) {
  LoadKeeper(0.3f, R"(, {"name": "Second", "components": [{"type": "TouchKeeper"}]})");
  const std::string message =
      "Only a single instance of TouchKeeper can exist in a scene. Invalid instance: Second";
  EXPECT_EQ(h.Errors(), (std::vector<std::string>{message}));
  TouchKeeper* first = h.Get<TouchKeeper>("Input");
  EXPECT_EQ(TouchKeeper::Instance(h.Rt()), first);

  h.Input().FingerDown(3, {1, 1});
  h.Step();
  EXPECT_EQ(Take(), (Events{"start 3 0.000"}))
      << "the first keeper works on, the second raises nothing";
  EXPECT_EQ(h.Errors(), (std::vector<std::string>{message, message}));

  // once the registered keeper is gone, a new one can register
  h.Rt().Destroy(&first->GetObject());
  h.Rt().Destroy(h.Find("Second"));
  h.Step();
  EXPECT_EQ(TouchKeeper::Instance(h.Rt()), nullptr);
  h.Log().ClearCaptured();
  h.Load(R"({"objects": [{"name": "Next", "components": [{"type": "TouchKeeper"}]}]})");
  EXPECT_TRUE(h.Errors().empty());
  EXPECT_EQ(TouchKeeper::Instance(h.Rt()), h.Get<TouchKeeper>("Next"));
}

TEST(TouchKeeperRuntimesTest, EachRuntimeHasAKeeperOfItsOwn) {
  Harness a, b;
  for (Harness* h : {&a, &b}) {
    RegisterInputComponents(h->Reg());
    h->Load(R"({"objects": [{"name": "Input", "components": [{"type": "TouchKeeper"}]}]})");
  }
  EXPECT_TRUE(a.Errors().empty() && b.Errors().empty()) << "no keeper stands in another's way";
  EXPECT_EQ(TouchKeeper::Instance(a.Rt()), a.Get<TouchKeeper>("Input"));
  EXPECT_EQ(TouchKeeper::Instance(b.Rt()), b.Get<TouchKeeper>("Input"));
}

TEST_F(TouchKeeperTest, AFailedReleaseIsRaisedAgainInTheNextFrame) {
  LoadKeeper();
  h.Input().FingerDown(2, {1, 1});
  h.Step(0.125f);
  Take();
  gThrowOnRelease = true;
  h.Input().FingerUp(2, {1, 1});
  h.Step(0.125f);
  EXPECT_EQ(Take(), (Events{"tap 2 0.000", "release 2 0.000"}));
  EXPECT_EQ(h.Errors(), (std::vector<std::string>{"listener failed on purpose"}));
  EXPECT_EQ(TouchKeeper::Instance(h.Rt())->TrackedTouchCount(), 1u);
  h.Step(0.125f);
  EXPECT_EQ(Take(), (Events{"tap 2 0.000", "release 2 0.000"}));
  EXPECT_EQ(TouchKeeper::Instance(h.Rt())->TrackedTouchCount(), 0u);
}

TEST_F(TouchKeeperTest, SimulatedFingerFollowsItsObjectWhileEnabled) {
  LoadKeeper(0.3f,
             R"(, {"name": "Fake", "position": [2, 1, 0], "components": [{"type": "TouchFaker"}]},
                       {"name": "Fake2", "components": [{"type": "TouchFaker"}]})");
  auto* fake = h.Get<TouchFaker>("Fake");
  auto* fake2 = h.Get<TouchFaker>("Fake2");
  h.Step(0.125f);
  EXPECT_TRUE(Take().empty());

  fake->Enabled = true;
  h.Step(0.125f);
  EXPECT_EQ(Take(), (Events{"start 4321 0.000"}));
  Touch* t = TouchKeeper::Instance(h.Rt())->FindTouch(4321);
  EXPECT_EQ(t->Position(), h.WorldToScreen({2, 1}));
  h.Find("Fake")->GetTransform().SetPosition({-3, 0, 0});
  h.Step(0.125f);
  EXPECT_EQ(Take(), (Events{"drag 4321 0.125"}));
  EXPECT_EQ(t->Position(), h.WorldToScreen({-3, 0}));

  // two simulated fingers down at once share id 4321
  fake2->Enabled = true;
  h.Step(0.125f);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(h.LogContains(
      "FingerId collision happened. Provider TouchFaker reported an already existing id 4321"));
  fake2->Enabled = false;

  // removing the component releases its finger in the next frame
  h.Rt().Destroy(fake);
  h.Step(0.125f);
  EXPECT_EQ(Take(), (Events{"drag 4321 0.250"}));
  h.Step(0.125f);
  EXPECT_EQ(Take(), (Events{"release 4321 0.250"})) << "short, but moved five units: no tap";
}

}  // namespace
}  // namespace cj
