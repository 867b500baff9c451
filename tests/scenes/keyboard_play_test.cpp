// SPDX-License-Identifier: MIT
// Both games and the welcome screen played without a pointer: the arrows turn the minute hand a
// minute at a time and faster when held, Page Up and Page Down an hour, Space swings the bell,
// Tab shows a focus that Enter taps.
#include "shell/keyboard_play.hpp"

#include <gtest/gtest.h>

#include "clock/clock_hand_connector.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/ui/localization.hpp"
#include "scene_harness.hpp"
#include "station/game_screen_trains.hpp"

namespace cj {
namespace {

struct KeyboardPlayTest : ::testing::Test {
  void Press(const char* key, int heldFrames = 1) {
    s.H.Input().Key(key, true);
    s.H.Steps(heldFrames);
    s.H.Input().Key(key, false);
    s.H.Step();
  }
  std::string Shown() {
    return s.H.Get<ClockHandConnector>("Clock/MinuteHand")->GetSimpleTime().ToString();
  }
  SceneHarness s;
};

TEST_F(KeyboardPlayTest, ArrowsTurnTheMinuteHandAMinuteAtATimeAndFasterWhenHeld) {
  s.H.Rt().Prefs().SetInt("NumStarts", 2);
  s.H.Rt().Device().OverrideTime({10, 0, 0});
  s.H.LoadScene("GameCuckoo");
  s.H.Steps(30);
  Press("Right");
  EXPECT_EQ(Shown(), "10:01");
  Press("Right");
  Press("Up");
  EXPECT_EQ(Shown(), "10:03");
  Press("Left");
  EXPECT_EQ(Shown(), "10:02");
  Press("PageUp");
  EXPECT_EQ(Shown(), "11:02");
  Press("PageDown");
  Press("PageDown");
  EXPECT_EQ(Shown(), "9:02");
  // held for a second: the first minute at once, the repeat after 0.4 s; for two more seconds:
  // much faster
  Press("Right", 60);
  const int afterOne = s.H.Get<ClockHandConnector>("Clock/MinuteHand")->GetSimpleTime().Minute();
  EXPECT_GE(afterOne, 2 + 5);
  EXPECT_LE(afterOne, 2 + 10);
  Press("Right", 180);
  const SimpleTime t = s.H.Get<ClockHandConnector>("Clock/MinuteHand")->GetSimpleTime();
  EXPECT_GT(t.Hour() * 60 + t.Minute() - (9 * 60 + afterOne), 60) << t.ToString();
  // the cuckoo still calls the hours that the keys turned past
  EXPECT_GE(s.CountTrace("trace anim Clock/Cuckoo trigger Need To Open"), 1);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(KeyboardPlayTest, AtTheStationTheKeysSetTheAskedTimeAndSpaceRingsTheBell) {
  s.H.LoadScene("GameTrains");
  s.H.Steps(30);
  auto* game = s.H.Get<GameScreenTrains>("Screen");
  ASSERT_NE(game, nullptr);
  const SimpleTime asked = game->ArrivalTime();
  const SimpleTime shown = s.H.Get<ClockHandConnector>("Clock/MinuteHand")->GetSimpleTime();
  const int minutes =
      (asked.Hour() % 12 * 60 + asked.Minute()) - (shown.Hour() % 12 * 60 + shown.Minute());
  const int forward = (minutes + 720) % 720;
  for (int h = 0; h < forward / 60; ++h) Press("PageUp");
  for (int m = 0; m < forward % 60; ++m) Press("Right");
  EXPECT_EQ(Shown(), asked.ToString());
  Press("Space");
  s.H.Steps(60);
  EXPECT_GE(s.CountTrace("trace audio play Sounds/Bell"), 1) << "the bell swung and rang";
  EXPECT_EQ(game->GetTrainState(), GameScreenTrains::TrainState::Arriving);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(KeyboardPlayTest, TabShowsAFocusThatEnterTaps) {
  s.H.Rt().Device().OverrideLanguage(SystemLanguage::English);
  s.H.LoadScene("Welcome");
  s.H.Steps(30);
  auto* keys = s.H.Get<KeyboardPlay>("Keys");
  ASSERT_NE(keys, nullptr);
  EXPECT_FALSE(s.H.Find("Keys/FocusRing")->ActiveSelf()) << "no focus until Tab";
  // Tab on to the French flag
  std::string language = s.H.Rt().Service<Localization>().CurrentLanguage();
  for (int i = 0;
       i < 40 && (!keys->Focused() || keys->Focused()->GetObject().Name() != "FrenchButton"); ++i)
    Press("Tab");
  ASSERT_NE(keys->Focused(), nullptr);
  ASSERT_EQ(keys->Focused()->GetObject().Name(), "FrenchButton");
  EXPECT_TRUE(s.H.Find("Keys/FocusRing")->ActiveSelf());
  EXPECT_EQ(language, "EnglishUS");
  Press("Return");
  EXPECT_EQ(s.H.Rt().Service<Localization>().CurrentLanguage(), "French");
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Click"), 1);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(KeyboardPlayTest, AHeldEnterOpensTheGrownUpsDoorAndAShortOneShowsTheHint) {
  s.H.Rt().Prefs().SetInt("NumStarts", 2);
  s.H.LoadScene("Welcome");
  s.H.Steps(30);
  auto* keys = s.H.Get<KeyboardPlay>("Keys");
  ASSERT_NE(keys, nullptr);
  for (int i = 0;
       i < 40 && (!keys->Focused() || keys->Focused()->GetObject().Name() != "ParentsButton"); ++i)
    Press("Tab");
  ASSERT_NE(keys->Focused(), nullptr);
  ASSERT_EQ(keys->Focused()->GetObject().Name(), "ParentsButton");
  Object* panel = s.H.Find("Parents");
  ASSERT_NE(panel, nullptr);
  Press("Return", 30);  // half a second
  EXPECT_TRUE(s.H.Find("Main/ParentsButton/Hint")->ActiveSelf()) << "let go too soon";
  EXPECT_FALSE(panel->ActiveInHierarchy());
  Press("Return", 200);  // over three seconds
  s.H.Steps(60);
  EXPECT_TRUE(panel->ActiveInHierarchy());
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

}  // namespace
}  // namespace cj
