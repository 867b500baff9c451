// SPDX-License-Identifier: MIT
// The cuckoo-clock game as shipped: its first, second and third opening, the tutorial's
// simulated finger, a child's finger turning the hand, a tap on the face, and damaged voices.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "clock/clock_hand_connector.hpp"
#include "clock/flipcard_digit.hpp"
#include "clock/hour_trigger.hpp"
#include "input/touch_faker.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/audio/audio_source.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/render/particle_system.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/localization.hpp"
#include "runtime/ui/ui_alpha.hpp"
#include "scene_harness.hpp"

namespace cj {
namespace {

constexpr float kPi = 3.14159265f;

class CuckooGameTest : public ::testing::Test {
 protected:
  // the flip cards on the 24-hour scale, whatever the language's custom
  CuckooGameTest() { s.H.Rt().Prefs().SetInt("FlipClockHours", 24); }
  ClockHandConnector& Clock() { return *s.H.Get<ClockHandConnector>("Clock/MinuteHand"); }
  std::string Shown() { return Clock().GetSimpleTime().ToString(); }
  std::string FlipCards() {
    std::string digits;
    for (int i = 0; i < 4; ++i)
      digits += std::to_string(
          s.H.Get<FlipcardDigit>("FlipClock/Digit" + std::to_string(i))->TargetNumber());
    return digits;
  }
  // A point on the dial, `minutes` clockwise from 12, `radius` world units from the centre.
  Vec2 OnDial(float minutes, float radius) {
    Vec2 c = s.WorldOf("Clock/MinuteHand");
    float a = minutes / 60 * 2 * kPi;
    return {c.x + radius * std::sin(a), c.y + radius * std::cos(a)};
  }
  // A finger that takes the minute hand at `from` minutes past and turns it clockwise to `to`
  // (which may pass 60), one small step a frame; the steps never land exactly on 12, where the
  // hand would read minute 60 and click once more.
  void Drag(float from, float to) {
    const int id = 7;
    s.H.Input().FingerDown(id, s.H.WorldToScreen(OnDial(from, 1.2f)));
    s.H.Step();
    float m = from;
    for (; m <= to + 0.01f; m += 0.7f) {
      s.H.Input().FingerMove(id, s.H.WorldToScreen(OnDial(m, 1.2f)));
      s.H.Step();
    }
    s.H.Input().FingerUp(id, s.H.WorldToScreen(OnDial(m - 0.7f, 1.2f)));
    s.H.Steps(30);
  }
  // A finger that comes down at `from` minutes past on the dial, `radius` from the centre, and
  // goes round clockwise to exactly `to`, where it lets go; then half a second passes.
  void DragTo(float from, float to, float radius = 1.2f) {
    const int id = 8;
    s.H.Input().FingerDown(id, s.H.WorldToScreen(OnDial(from, radius)));
    s.H.Step();
    for (float m = from; m < to; m += 0.5f) {
      s.H.Input().FingerMove(id, s.H.WorldToScreen(OnDial(m, radius)));
      s.H.Step();
    }
    s.H.Input().FingerMove(id, s.H.WorldToScreen(OnDial(to, radius)));
    s.H.Step();
    s.H.Input().FingerUp(id, s.H.WorldToScreen(OnDial(to, radius)));
    s.H.Steps(30);
  }
  float HandAngle() { return s.H.Find("Clock/MinuteHand")->GetTransform().EulerAngles().z; }
  // The clock opened as its third time (no tutorial), at `hour`:`minute` on the device.
  void OpenThird(int hour, int minute) {
    s.H.Rt().Prefs().SetInt("NumStarts", 2);
    s.H.Rt().Device().OverrideTime({hour, minute, 0});
    s.H.LoadScene("GameCuckoo");
    s.H.Steps(30);
  }

  SceneHarness s;
};

TEST_F(CuckooGameTest, FirstTwoOpeningsShowTheTutorialAtFivePastTwelveThenTheDeviceTime) {
  s.H.Rt().Device().OverrideTime({15, 40, 0});
  for (int opening = 1; opening <= 3; ++opening) {
    s.H.LoadScene("GameCuckoo");
    s.H.Steps(2);
    bool tutorial = opening <= 2;
    EXPECT_EQ(s.H.Find("Tutorial")->ActiveSelf(), tutorial) << "opening " << opening;
    EXPECT_EQ(Shown(), tutorial ? "12:05" : "3:40") << "opening " << opening;
    EXPECT_EQ(s.H.Rt().Prefs().GetInt("NumStarts"), opening);
  }
  // the third opening stands at 15:40 everywhere: the hour trigger, the flip cards, the day
  s.H.Steps(60);
  EXPECT_EQ(s.H.Get<HourTrigger>("Clock/HourHand")->GetCurrentHour(), 15);
  EXPECT_EQ(FlipCards(), "1540");
  EXPECT_TRUE(s.H.TraceContains("trace anim Day play DayCycle 0.6527"));
  EXPECT_EQ(s.H.Get<UIAlpha>("Day/SkyDay")->Alpha, 1.0f);
  EXPECT_EQ(s.H.Get<UIAlpha>("Day/TintNight")->Alpha, 0.0f);
  EXPECT_GT(s.WorldOf("Day/Sun").y, s.WorldOf("Clock/MinuteHand").y)
      << "the afternoon sun is up in the sky";
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(CuckooGameTest, TheTutorialSaysItsCallInTheChildsLanguage) {
  s.H.Rt().Service<Localization>().SetCurrentLanguage("German");
  s.H.LoadScene("GameCuckoo");
  s.H.Steps(60);
  EXPECT_EQ(s.CountTrace("trace audio play Voices/German/TurnTheHand"), 1);
  s.H.LoadScene("GameCuckoo");
  s.H.Steps(2);
  s.H.LoadScene("GameCuckoo");  // the third opening has no tutorial, and says nothing of it
  s.H.Rt().Trace().ClearLines();
  s.H.Steps(60);
  EXPECT_EQ(s.CountTrace("TurnTheHand"), 0);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(CuckooGameTest, AStartAtMinuteFiftyNineStaysThere) {
  OpenThird(15, 59);
  s.H.Steps(60 * 2);
  EXPECT_EQ(Shown(), "3:59");
  EXPECT_EQ(FlipCards(), "1559");
  EXPECT_EQ(s.H.Get<HourTrigger>("Clock/HourHand")->GetCurrentHour(), 15);
  EXPECT_EQ(s.CountTrace("trace anim Clock/Cuckoo trigger Need To Open"), 0);
}

TEST_F(CuckooGameTest, TheFlipCardsFollowTheLanguagesCustomOrTheParentsChoice) {
  struct Case {
    const char* language;
    const char* stored;  // the preference as a file may hold it; null: none
    const char* cards;   // the four cards' digits
    bool tensShown;
    const char* mark;  // null: no mark
  } cases[] = {
      {"EnglishUS", nullptr, "0205", false, "PM"},      {"French", nullptr, "1405", true, nullptr},
      {"EnglishUS", "24", "1405", true, nullptr},       {"German", "12", "0205", false, "PM"},
      {"EnglishUS", "\"banana\"", "0205", false, "PM"}, {"French", "13", "1405", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " with " + (c.stored ? c.stored : "nothing stored"));
    SceneHarness t;
    if (c.stored) {
      Json value = Json::parse(c.stored);
      if (value.is_number())
        t.H.Rt().Prefs().SetInt("FlipClockHours", value.get<int>());
      else
        t.H.Rt().Prefs().SetString("FlipClockHours", value.get<std::string>());
    }
    t.H.Rt().Service<Localization>().SetCurrentLanguage(c.language);
    t.H.Rt().Prefs().SetInt("NumStarts", 2);
    t.H.Rt().Device().OverrideTime({14, 5, 0});
    t.H.LoadScene("GameCuckoo");
    t.H.Steps(30);
    std::string digits;
    for (int i = 0; i < 4; ++i)
      digits += std::to_string(
          t.H.Get<FlipcardDigit>("FlipClock/Digit" + std::to_string(i))->TargetNumber());
    EXPECT_EQ(digits, c.cards);
    EXPECT_EQ(t.H.Find("FlipClock/Digit0")->ActiveSelf(), c.tensShown);
    EXPECT_EQ(t.H.Find("FlipClock/DayHalf")->ActiveSelf(), c.mark != nullptr);
    if (c.mark) {
      EXPECT_EQ(t.H.Get<TextRenderer>("FlipClock/DayHalf")->Text, c.mark);
    }
    // a damaged value is reported and the custom used
    const bool damaged = c.stored && std::string(c.stored) != "12" && std::string(c.stored) != "24";
    EXPECT_EQ(t.H.LogContains("Preference FlipClockHours"), damaged);
  }
  // in the morning it is AM, and 12 noon stays 12
  SceneHarness t;
  t.H.Rt().Prefs().SetInt("NumStarts", 2);
  t.H.Rt().Device().OverrideTime({0, 30, 0});
  t.H.LoadScene("GameCuckoo");
  t.H.Steps(30);
  EXPECT_EQ(t.H.Get<TextRenderer>("FlipClock/DayHalf")->Text, "AM");
  EXPECT_EQ(t.H.Get<FlipcardDigit>("FlipClock/Digit1")->TargetNumber(), 2)
      << "half past twelve at night is 12:30 AM";
}

TEST_F(CuckooGameTest, TutorialFingerTurnsTheHandTwiceRoundAndTheCuckooCallsTheHours) {
  s.H.LoadScene("GameCuckoo");
  s.H.Steps(2);
  ASSERT_TRUE(s.H.Find("Tutorial")->ActiveSelf());
  int frames = 0;
  while (s.H.Find("Tutorial")->ActiveSelf() && frames < 60 * 30) {
    s.H.Step();
    ++frames;
  }
  EXPECT_FALSE(s.H.Find("Tutorial")->ActiveSelf()) << "the tutorial ends by itself";
  EXPECT_FALSE(s.H.Get<TouchFaker>("Tutorial/Finger")->Enabled)
      << "with the simulated finger lifted";
  EXPECT_EQ(Shown(), "2:05");
  EXPECT_EQ(s.CountTrace("trace anim Clock/Cuckoo int CurrentHour 13"), 1);
  EXPECT_EQ(s.CountTrace("trace anim Clock/Cuckoo int CurrentHour 14"), 1);
  EXPECT_EQ(s.CountTrace("trace anim Clock/Cuckoo trigger Need To Open"), 2);
  s.H.Steps(60 * 5);  // the second hour's calls and voice end after the overlay is gone
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Cuckoo"), 1 + 2);
  EXPECT_EQ(s.CountTrace("trace audio play Voices/EnglishUS/1"), 1);
  EXPECT_EQ(s.CountTrace("trace audio play Voices/EnglishUS/2"), 1);
  EXPECT_TRUE(s.H.Get<Animator>("Clock/Cuckoo")->IsInState("Idle"));
  EXPECT_FALSE(s.H.Find("Clock/Cuckoo/Bird")->ActiveSelf()) << "the bird has gone back in";
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(CuckooGameTest, AChildsFingerOnTheClockStopsTheTutorialAndTakesTheHand) {
  s.H.LoadScene("GameCuckoo");
  s.H.Steps(60 * 3);  // the tutorial's finger is turning the hand
  ASSERT_TRUE(s.H.Find("Tutorial")->ActiveSelf());
  ASSERT_TRUE(s.H.Get<TouchFaker>("Tutorial/Finger")->Enabled);
  // a finger comes down on the minute hand where it stands and turns it to twenty to
  const float a = s.H.Find("Clock/MinuteHand")->GetTransform().EulerAngles().z;
  float m = (360 - a) / 6;
  const int id = 3;
  s.H.Input().FingerDown(id, s.H.WorldToScreen(OnDial(m, 1.2f)));
  s.H.Step();
  EXPECT_FALSE(s.H.Find("Tutorial")->ActiveSelf()) << "the tutorial stops at the first touch";
  EXPECT_FALSE(s.H.Get<TouchFaker>("Tutorial/Finger")->Enabled);
  for (; m < 40; m += 0.5f) {
    s.H.Input().FingerMove(id, s.H.WorldToScreen(OnDial(m, 1.2f)));
    s.H.Step();
  }
  s.H.Input().FingerMove(id, s.H.WorldToScreen(OnDial(40, 1.2f)));
  s.H.Steps(60 * 15);  // held past the tutorial's end: nothing else turns the hand
  EXPECT_EQ(Clock().GetSimpleTime().Minute(), 40);
  s.H.Input().FingerUp(id, s.H.WorldToScreen(OnDial(40, 1.2f)));
  s.H.Steps(60);
  EXPECT_EQ(Clock().GetSimpleTime().Minute(), 40);
  // it counts as seen: the next opening starts at the device's time with no tutorial
  s.H.Rt().Device().OverrideTime({9, 15, 0});
  s.H.LoadScene("GameCuckoo");
  s.H.Steps(2);
  EXPECT_FALSE(s.H.Find("Tutorial")->ActiveSelf());
  EXPECT_EQ(Shown(), "9:15");
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(CuckooGameTest, FingerDragsTheMinuteHandFromTenFiftyToElevenOFive) {
  OpenThird(10, 50);
  ASSERT_EQ(Shown(), "10:50");
  s.H.Rt().Trace().ClearLines();
  Drag(50.3f, 65.3f);
  EXPECT_EQ(Shown(), "11:05");
  EXPECT_EQ(s.CountTrace("trace anim Clock/Cuckoo int CurrentHour 11"), 1);
  EXPECT_EQ(s.CountTrace("trace anim Clock/Cuckoo trigger Need To Open"), 1);
  EXPECT_EQ(s.CountTrace("trace anim Clock/Numbers/Number11 bool Active true"), 1);
  EXPECT_EQ(s.CountTrace("trace anim Clock/Numbers/Number11 trigger ActivateWithEffect"), 1);
  EXPECT_GT(s.H.Get<ParticleSystem>("Clock/Numbers/Number11/Sparkle")->ParticleCount(), 0)
      << "the popped number sparkles";
  EXPECT_EQ(s.H.Get<ParticleSystem>("Clock/Numbers/Number10/Sparkle")->ParticleCount(), 0);
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/HourClick"), 1);
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/MinuteClick"), 3) << "at 10:55, 11:00 and 11:05";
  EXPECT_EQ(FlipCards(), "1105");
  // the cuckoo calls eleven times, then the voice says the hour
  s.H.Steps(60 * 12);
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Cuckoo"), 11);
  EXPECT_EQ(s.CountTrace("trace audio play Voices/EnglishUS/11"), 1);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(CuckooGameTest, TheCallsAndTheSpokenHourAgreeWhateverTheTurningSpeed) {
  // a finger turns the minute hand forwards from 2:05 three times round, at one turn in
  // `seconds`, lets go at 5:05 and the cuckoo is left to finish
  for (float seconds : {1.0f, 2.0f, 4.0f, 8.0f}) {
    SCOPED_TRACE(testing::Message() << seconds << " s a turn");
    OpenThird(14, 5);
    s.H.Rt().Trace().ClearLines();
    const int id = 9;
    s.H.Input().FingerDown(id, s.H.WorldToScreen(OnDial(5, 1.2f)));
    s.H.Step();
    const float perFrame = 60.0f / (seconds * 60.0f);
    for (float m = 5; m < 185; m += perFrame) {
      s.H.Input().FingerMove(id, s.H.WorldToScreen(OnDial(m + 0.3f, 1.2f)));
      s.H.Step();
    }
    s.H.Input().FingerMove(id, s.H.WorldToScreen(OnDial(185.3f, 1.2f)));
    s.H.Step();
    s.H.Input().FingerUp(id, s.H.WorldToScreen(OnDial(185.3f, 1.2f)));
    s.H.Steps(60 * 16);
    ASSERT_EQ(Shown(), "5:05");
    // each time the doors open a call begins; the hour said after it is the one it called
    int calls = 0;
    std::vector<std::pair<int, std::string>> said;  // calls heard before each voice
    for (const std::string& line : s.H.TraceLines()) {
      if (line == "trace anim Clock/Cuckoo state Open") calls = 0;
      if (line == "trace audio play Sounds/Cuckoo") ++calls;
      if (line.rfind("trace audio play Voices/EnglishUS/", 0) == 0)
        said.emplace_back(calls, line.substr(34));
    }
    ASSERT_FALSE(said.empty());
    for (const auto& [heard, voice] : said) EXPECT_EQ(std::to_string(heard), voice);
    EXPECT_EQ(said.back().second, "5") << "the hour the hands stop at is called and said";
    EXPECT_TRUE(s.H.Get<Animator>("Clock/Cuckoo")->IsInState("Idle"));
    EXPECT_FALSE(s.H.Find("Clock/Cuckoo/Bird")->ActiveSelf()) << "the bird has gone back in";
  }
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(CuckooGameTest, LettingGoSettlesTheHandOnTheNearestWholeMinute) {
  struct Case {
    float release;  // minutes past, where the finger lets go
    const char* shown;
    const char* cards;
  } cases[] = {{30, "3:30", "1530"},
               {29.4f, "3:29", "1529"},
               {29.6f, "3:30", "1530"},
               {44.5f, "3:45", "1545"},
               {59.7f, "4:00", "1600"}};
  for (const Case& c : cases) {
    OpenThird(15, 10);
    DragTo(10, c.release);
    EXPECT_EQ(Shown(), c.shown) << c.release;
    EXPECT_EQ(FlipCards(), c.cards) << c.release;
    const float minute = std::round(c.release);
    EXPECT_NEAR(std::fmod(HandAngle() + 0.02f, 360.0f), std::fmod(360 - 6 * minute, 360.0f), 0.05f)
        << c.release;
    s.H.Steps(60 * 2);
    EXPECT_EQ(Shown(), c.shown) << "and it stays: " << c.release;
  }
}

TEST_F(CuckooGameTest, EitherHandSetsTheClockFromAnywhereOnTheDial) {
  // a finger on the ring by the 9, far from the hand, turns the minute hand there
  OpenThird(15, 10);
  DragTo(40, 45, 1.45f);
  EXPECT_EQ(Shown(), "3:45");
  // a finger on the hour hand turns the time by hours; the minute hand spins along
  OpenThird(15, 10);
  s.H.Rt().Trace().ClearLines();
  const float hourHandAt = (3 + 10 / 60.0f) * 5;  // in minutes round the dial
  DragTo(hourHandAt, (5 + 10 / 60.0f) * 5, 0.6f);
  EXPECT_EQ(Shown(), "5:10");
  EXPECT_EQ(s.H.Get<HourTrigger>("Clock/HourHand")->GetCurrentHour(), 17);
  EXPECT_EQ(FlipCards(), "1710");
  EXPECT_EQ(s.CountTrace("trace anim Clock/Cuckoo int CurrentHour 16"), 1);
  EXPECT_EQ(s.CountTrace("trace anim Clock/Cuckoo int CurrentHour 17"), 1);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(CuckooGameTest, ANudgeOfTheHandIsNoTapAndSaysNothing) {
  OpenThird(15, 40);
  s.H.Rt().Trace().ClearLines();
  // three quick nudges of the minute hand, five minutes (about 5 mm on a phone) each and
  // shorter than the tap time
  for (int i = 0; i < 3; ++i) {
    const float m = 40 + 5 * static_cast<float>(i);
    s.H.Input().FingerDown(4, s.H.WorldToScreen(OnDial(m, 1.2f)));
    s.H.Step();
    s.H.Input().FingerMove(4, s.H.WorldToScreen(OnDial(m + 5, 1.2f)));
    s.H.Steps(2);
    s.H.Input().FingerUp(4, s.H.WorldToScreen(OnDial(m + 5, 1.2f)));
    s.H.Steps(20);
  }
  s.H.Steps(120);
  EXPECT_EQ(Shown(), "3:55");
  EXPECT_EQ(s.CountTrace("trace audio play Voices/"), 0);
}

TEST_F(CuckooGameTest, TurningPastTheirHoursPlaysTheDaySoundsAndTheGreetings) {
  struct Case {
    int hour;               // the clock starts at hour:50 and is turned to five past the next hour
    const char* sound;      // the day-time sound passed on the way
    const char* voices[2];  // what the voice says after the cuckoo's calls
  } cases[] = {
      {5, "Rooster", {"6", "GoodMorning"}}, {7, "Birds", {"8", nullptr}},
      {11, nullptr, {"12", "Midi"}},        {17, nullptr, {"6", "GoodNight"}},
      {19, "Chime", {"8", nullptr}},        {20, "Owl", {"9", nullptr}},
      {23, nullptr, {"12", "Minuit"}},
  };
  for (const Case& c : cases) {
    OpenThird(c.hour, 50);
    s.H.Rt().Trace().ClearLines();
    Drag(50.3f, 65.3f);
    EXPECT_EQ(s.H.Get<HourTrigger>("Clock/HourHand")->GetCurrentHour(), (c.hour + 1) % 24);
    for (const char* sound : {"Rooster", "Birds", "Chime", "Owl"})
      EXPECT_EQ(s.CountTrace(std::string("trace audio play Sounds/") + sound),
                c.sound && std::string(c.sound) == sound)
          << c.hour << ":50 " << sound;
    s.H.Steps(60 * 14);
    std::vector<std::string> said;
    for (auto& line : s.H.TraceLines())
      if (line.rfind("trace audio play Voices/EnglishUS/", 0) == 0) said.push_back(line.substr(34));
    std::vector<std::string> expected{c.voices[0]};
    if (c.voices[1]) expected.push_back(c.voices[1]);
    EXPECT_EQ(said, expected) << c.hour << ":50";
  }
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(CuckooGameTest, TapOnTheFaceSaysTheTimeInTheChosenLanguageAndLeavesTheHands) {
  s.H.Rt().Service<Localization>().SetCurrentLanguage("French");
  OpenThird(15, 40);
  const float angle = s.H.Find("Clock/MinuteHand")->GetTransform().EulerAngles().z;
  s.H.Rt().Trace().ClearLines();
  s.Tap(OnDial(0, 1.2f));  // by the 12, away from both hands
  // in clock words, a time on the five-minute marks is one recording of the whole phrase
  EXPECT_EQ(s.CountTrace("trace audio play Voices/French/Clock3_40"), 1);
  EXPECT_EQ(s.CountTrace("trace speech French 3:40 \"quatre heures moins vingt\""), 1);
  s.H.Steps(100);
  EXPECT_EQ(s.H.Get<TextRenderer>("SpokenTime")->GetText(), "quatre heures moins vingt");
  EXPECT_EQ(s.H.Find("Clock/MinuteHand")->GetTransform().EulerAngles().z, angle);
  // a long press is no tap; a touch outside the face is none either
  Vec2 screen = s.H.WorldToScreen(OnDial(0, 1.2f));
  s.H.Input().FingerDown(2, screen);
  s.H.Steps(40);
  s.H.Input().FingerUp(2, screen);
  s.Tap(OnDial(0, 3.5f));
  s.H.Steps(120);
  EXPECT_EQ(s.CountTrace("trace audio play Voices/French/"), 1);
  EXPECT_FALSE(s.H.Find("SpokenTime")->ActiveSelf())
      << "the caption goes when the voice has spoken";
  OpenThird(18, 0);
  s.H.Rt().Trace().ClearLines();
  s.Tap(OnDial(30, 1.2f));
  s.H.Steps(200);
  EXPECT_EQ(s.CountTrace("trace audio play Voices/French/Clock6_00"), 1);
  EXPECT_EQ(s.CountTrace("trace audio play Voices/French/"), 1);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(CuckooGameTest, OneVoiceAtATimeAndATapDuringTheCallsLeavesTheHourToTheCuckoo) {
  auto voicesPlaying = [&] {
    int n = 0;
    for (AudioSource* a : s.H.Find("Voices")->GetComponentsInChildren<AudioSource>(true))
      n += a->IsPlaying();
    return n;
  };
  OpenThird(10, 50);
  Drag(50.3f, 65.3f);  // past 11: the cuckoo comes out and calls
  s.H.Rt().Trace().ClearLines();
  s.H.Steps(60);
  ASSERT_FALSE(s.H.Get<Animator>("Clock/Cuckoo")->IsInState("Idle"));
  s.Tap(OnDial(30, 1.2f));  // by the 6, during the calls
  EXPECT_EQ(s.CountTrace("trace anim Clock/Numbers/Number11 trigger ActivateWithEffect"), 1)
      << "the number pops";
  int most = 0;
  for (int i = 0; i < 60 * 14; ++i) {
    s.H.Step();
    most = std::max(most, voicesPlaying());
  }
  EXPECT_EQ(s.CountTrace("trace audio play Voices/EnglishUS/11"), 1)
      << "said once, after the calls";
  // taps in quick succession: each voice replaces the one before, none overlaps another
  for (int i = 0; i < 4; ++i) {
    s.Tap(OnDial(30, 1.2f));
    most = std::max(most, voicesPlaying());
    s.H.Steps(10);
    most = std::max(most, voicesPlaying());
  }
  EXPECT_EQ(most, 1);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(CuckooGameTest, OnlyTheCurrentLanguagesVoicesAreBuiltAndAChangeOfLanguageSwapsThem) {
  s.H.Rt().Prefs().SetInt("VoiceVolume", 50);
  OpenThird(15, 7);
  Object* voices = s.H.Find("Voices");
  auto languages = [&] {
    std::vector<std::string> names;
    for (size_t i = 0; i < voices->ChildCount(); ++i) names.push_back(voices->GetChild(i)->Name());
    return names;
  };
  EXPECT_EQ(languages(), std::vector<std::string>{"EnglishUS"});
  auto& table = s.H.Rt().Service<Localization>();
  table.SetCurrentLanguage("German");
  EXPECT_EQ(languages(), std::vector<std::string>{"German"});
  // there and back within one frame: the nodes that go are never the ones found
  table.SetCurrentLanguage("Polish");
  table.SetCurrentLanguage("German");
  EXPECT_EQ(languages(), std::vector<std::string>{"German"});
  s.H.Step();
  // the new voices play at the parents' voice volume, as the ones they replaced did
  EXPECT_FLOAT_EQ(s.H.Get<AudioSource>("Voices/German/ClockCount7")->Volume, 0.5f);
  s.H.Rt().Trace().ClearLines();
  s.Tap(OnDial(30, 1.2f));  // by the 6, away from both hands
  s.H.Steps(150);
  EXPECT_EQ(s.CountTrace("trace speech German 3:07 \"sieben nach drei\""), 1);
  for (const char* piece : {"ClockCount7", "ClockPast", "ClockHour3"})
    EXPECT_EQ(s.CountTrace(std::string("trace audio play Voices/German/") + piece), 1) << piece;
  EXPECT_EQ(s.CountTrace("trace audio play Voices/EnglishUS/"), 0);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(CuckooGameTest, MissingVoicesAreReportedAndTheGameGoesOn) {
  // the shipped scene with the Polish "12" pointing at a file that is not there and without
  // the Polish "Minute5"
  Json doc = s.H.Rt().Service<Assets>().JsonFile("scenes/GameCuckoo.scene.json");
  Json polish = s.H.Rt().Service<Assets>().JsonFile("prefabs/voices/Polish.prefab.json");
  Json kept = Json::array();
  for (Json& node : polish["children"]) {
    if (node["name"] == "12") node["components"][0]["Clip"] = "voices/Polish/missing.ogg";
    if (node["name"] != "Clock12_05") kept.push_back(node);
  }
  polish["children"] = kept;
  for (Json& o : doc["objects"])
    if (o["name"] == "Voices") {
      o["components"].erase(1);  // the voices built from their prefab
      ASSERT_EQ(o["components"][0]["type"], "VolumeGroup");
      o["children"] = Json::array({polish});
    }
  s.H.Rt().Service<Localization>().SetCurrentLanguage("Polish");
  s.H.Loader().BuildSceneJson(doc, "scenes/GameCuckoo.scene.json");
  auto errors = s.H.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("voices/Polish/missing.ogg"), std::string::npos) << errors[0];
  s.H.Steps(5);
  ASSERT_EQ(Shown(), "12:05");
  s.Tap(OnDial(45, 1.2f));  // by the 9
  EXPECT_TRUE(s.H.LogContains("PlaySound: can't find child by name: Clock12_05"));
  EXPECT_EQ(s.H.Get<TextRenderer>("SpokenTime")->GetText(), "pięć po dwunastej")
      << "the time is still shown";
  // the clock goes on: a finger turns it to the next hour
  Drag(5.3f, 65.3f);
  EXPECT_EQ(s.CountTrace("trace anim Clock/Cuckoo int CurrentHour 13"), 1);
  EXPECT_EQ(s.H.Errors().size(), 2u);
}

}  // namespace
}  // namespace cj
