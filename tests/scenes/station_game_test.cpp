// SPDX-License-Identifier: MIT
// The station game as shipped: a finger on the bell's rope, trains that come in from off-screen,
// stop with every car along the platform and leave off-screen, and one train description per
// level.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "clock/clock_hand_connector.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/localization.hpp"
#include "scene_harness.hpp"
#include "settings/parent_settings.hpp"
#include "settings/station_progress.hpp"
#include "station/game_screen_trains.hpp"
#include "station/hint_hands.hpp"
#include "toys/relative_angle_trigger.hpp"
#include "trains/car.hpp"

namespace cj {
namespace {

using State = GameScreenTrains::TrainState;
// half the width of the world that a 21:9 screen shows of the 16 x 9 design area
constexpr float kWidestHalfWidth = 9.0f * 21.0f / 9.0f / 2.0f;

class StationGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // these trains are all asked on the clock; read rounds have their own tests
    s.H.Rt().Prefs().SetString(ParentSettings::kStationRounds, "Set");
    s.H.LoadScene("GameTrains");
    s.H.Steps(30);
    game = s.H.Get<GameScreenTrains>("Screen");
    ASSERT_NE(game, nullptr);
  }
  void SetClock(const SimpleTime& t) {
    s.H.Get<ClockHandConnector>("Clock/MinuteHand")->SetTime({t.Hour() % 12, t.Minute(), 0});
    s.H.Steps(2);
  }
  // A finger takes the bell's tassel and pulls it down, then lets go; the bell swings back
  // for `settleFrames`.
  void PullTheRope(int settleFrames = 90) {
    Vec2 tassel = s.WorldOf("BellHandle") + Vec2{0, -0.45f};
    const int id = 3;
    s.H.Input().FingerDown(id, s.H.WorldToScreen(tassel));
    s.H.Step();
    for (int i = 1; i <= 8; ++i) {
      s.H.Input().FingerMove(id, s.H.WorldToScreen(tassel + Vec2{0.05f * i, -0.16f * i}));
      s.H.Step();
    }
    s.H.Input().FingerUp(id, s.H.WorldToScreen(tassel + Vec2{0.4f, -1.3f}));
    s.H.Steps(settleFrames);
  }
  template <class F>
  bool StepUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) s.H.Step();
    return done();
  }

  SceneHarness s;
  GameScreenTrains* game = nullptr;
};

TEST_F(StationGameTest, APullOnTheRopeRingsTheBellAndAWrongTimeShakesTheRow) {
  // Four hours off keeps the minute and changes the hour, 3:00 to 7:00 for instance. A shift of
  // 720 minutes would look right on a twelve-hour dial.
  SetClock(game->ArrivalTime().AddMinutes(240));
  PullTheRope();
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Bell"), 1);
  EXPECT_EQ(s.CountTrace("trace anim Timetable/Board/Arrival trigger ShowIncorrect"), 1);
  EXPECT_FALSE(s.H.Get<RelativeAngleTrigger>("Bell")->IsTriggered())
      << "the bell came back and armed again";
  PullTheRope();
  // CountTrace counts from the start of the test, so the second pull makes two.
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Bell"), 2) << "every pull rings";
  EXPECT_EQ(game->GetTrainState(), State::None);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

// Plays one whole level: three trains, each called in with the arrival time and sent off with the
// departure time, measured at the edges of their cars.
TEST_F(StationGameTest, ATrainStopsWithEveryCarAlongThePlatformAndLeavesOffScreen) {
  for (int star = 0; star < 3; ++star) {
    SetClock(game->ArrivalTime());
    // No settling here: the usual 90 frames would let the train roll in for up to 1.5 s before its
    // starting place is measured.
    PullTheRope(0);
    ASSERT_TRUE(StepUntil([&] { return game->GetTrainState() == State::Arriving; }, 1))
        << "train " << star;
    // a train comes in from beyond the edge of the widest screen (21:9 shows x up to 10.5)
    game->HeadCar()->ForEachCar([&](Rails::Car& car) {
      // Trains enter from the right, so the left edge of each car counts: a car 2 wide at x = 11.6
      // has it at 10.6, just beyond 10.5.
      EXPECT_GT(car.GetTransform().Position().x - car.Width / 2, kWidestHalfWidth)
          << "train " << star;
    });
    ASSERT_TRUE(StepUntil([&] { return game->GetTrainState() == State::Arrived; }, 20));
    int cars = 0;
    game->HeadCar()->ForEachCar([&](Rails::Car& car) {
      ++cars;
      float x = car.GetTransform().Position().x;
      // Both edges have to lie within the 16 units of the design width, so that a 16:9 screen
      // shows the whole train.
      EXPECT_GT(x - car.Width / 2, -8.0f) << "car " << cars << " of train " << star;
      EXPECT_LT(x + car.Width / 2, 8.0f) << "car " << cars << " of train " << star;
    });
    // The trains grow with the stars: two, three and then four cars.
    EXPECT_EQ(cars, 2 + star);
    SetClock(game->DepartureTime());
    PullTheRope();
    ASSERT_EQ(game->GetTrainState(), State::Leaving);
    Rails::Car* tail = game->HeadCar();
    // Each car visited overwrites `tail`, which leaves the last one. The walk began on the head
    // car, so changing the pointer meanwhile doesn't disturb it.
    tail->ForEachCar([&](Rails::Car& car) { tail = &car; });
    float tailX = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
          // Read only while the train is leaving, since the car may be gone once the state is
          // None. tailX thus keeps the last place seen before the removal.
          if (game->GetTrainState() == State::Leaving) tailX = tail->GetTransform().Position().x;
          return game->GetTrainState() == State::None;
        },
        20));
    // The car can't be asked for its width any more, so 1 stands in for half of it: the centre has
    // to be left of -11.5.
    EXPECT_LT(tailX + 1, -kWidestHalfWidth)
        << "the last car is off the screen when the train is removed";
    // The next round can be answered only when the arrival row is active. After the third star the
    // count returns to 0 instead, which ends the wait.
    ASSERT_TRUE(StepUntil(
        [&] {
          return game->NumStars() == 0 ||
                 s.H.Get<Animator>("Timetable/Board/Arrival")->GetBool("Active");
        },
        6));
  }
  ASSERT_TRUE(StepUntil([&] { return game->Level() == 2; }, 5));
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST(StationVictoryTest, TheLastTrainIsCelebratedAndATapReturnsToTheWelcomeScreen) {
  SceneHarness s;
  Prefs& prefs = s.H.Rt().Prefs();
  prefs.SetInt("StationLevel", 7);
  prefs.SetInt("StationStars", 2);
  s.H.Rt().Service<Localization>().SetCurrentLanguage("German");
  s.H.LoadScene("GameTrains");
  s.H.Steps(30);
  auto* game = s.H.Get<GameScreenTrains>("Screen");
  ASSERT_NE(game, nullptr);
  auto setClock = [&](const SimpleTime& t) {
    s.H.Get<ClockHandConnector>("Clock/MinuteHand")->SetTime({t.Hour() % 12, t.Minute(), 0});
    s.H.Steps(2);
  };
  auto stepUntil = [&](auto done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) s.H.Step();
    return done();
  };
  // the third star of the last level
  setClock(game->ArrivalTime());
  game->SignalTheTrain();
  ASSERT_TRUE(stepUntil([&] { return game->GetTrainState() == State::Arrived; }, 20));
  setClock(game->DepartureTime());
  game->SignalTheTrain();
  ASSERT_TRUE(stepUntil([&] { return game->Level() == 8; }, 30));
  ASSERT_TRUE(stepUntil([&] { return s.H.Find("Timetable/Victory")->ActiveInHierarchy(); }, 5));
  s.H.Steps(60);
  EXPECT_EQ(s.H.Get<TextRenderer>("StarBlock/Sign/Number")->GetText(), "7");
  for (const char* star : {"StarBlock/Star1", "StarBlock/Star2", "StarBlock/Star3"})
    EXPECT_TRUE(s.H.Find(star)->ActiveSelf()) << star << " stays gold";
  EXPECT_TRUE(s.H.Find("Timetable/BellHint")->ActiveSelf()) << "the hand shows the rope";
  EXPECT_EQ(StationProgress(prefs, s.H.Rt().Log()).Level(1, 7), 1)
      << "the next visit begins a new round, which the parents' panel shows";
  // the last pull: the hand goes while the last train comes in
  game->SignalTheTrain();
  s.H.Steps(2);
  EXPECT_FALSE(s.H.Find("Timetable/BellHint")->ActiveSelf());
  s.H.Rt().Trace().ClearLines();
  ASSERT_TRUE(stepUntil([&] { return game->Celebrating(); }, 20));
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Fanfare"), 1);
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Applause"), 1);
  s.Tap(s.WorldOf("Timetable/Board"));  // too soon: the fanfare has only begun
  s.H.Steps(60 * 3);
  EXPECT_EQ(s.CountTrace("trace scene load Welcome"), 0);
  EXPECT_EQ(s.CountTrace("trace audio play Voices/German/WellDone"), 1) << "said in German";
  EXPECT_EQ(s.H.Get<TextRenderer>("SpokenTime")->GetText(), "Gut gemacht!");
  EXPECT_EQ(s.CountTrace("trace audio stop Sounds/Brake"), 0) << "the brake is not cut";
  s.Tap(s.WorldOf("Timetable/Board"));
  EXPECT_EQ(s.CountTrace("trace scene load Welcome"), 1) << "a tap ends the celebration";
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST(StationHandsTest, TheHourHandLetGoSettlesOnTheStepTheLevelAsks) {
  constexpr float kPi = 3.14159265f;
  // the level, and how far short of the asked time the finger lets the hour hand go, degrees
  // of the hour hand (2 degrees are 4 minutes): visibly on the number, not exactly
  struct Case {
    int level;
    float short_;
  } cases[] = {{1, 4}, {1, -5}, {2, 3}, {3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.short_ << " degrees short");
    SceneHarness s;
    s.H.Rt().Prefs().SetInt("StationLevel", c.level);
    s.H.LoadScene("GameTrains");
    s.H.Steps(30);
    auto* game = s.H.Get<GameScreenTrains>("Screen");
    auto* clock = s.H.Get<ClockHandConnector>("Clock/MinuteHand");
    ASSERT_TRUE(game && clock);
    const SimpleTime asked = game->ArrivalTime();
    // the clock two and a half hours early, its hands well apart
    const SimpleTime start = asked.AddMinutes(12 * 60 - 150);
    clock->SetTime({start.Hour() % 12, start.Minute(), 0});
    s.H.Steps(2);
    // a point `degrees` clockwise from 12 on the hour hand, near the centre
    const Vec2 centre = s.WorldOf("Clock/MinuteHand");
    auto onHourHand = [&](float degrees) {
      const float a = degrees * kPi / 180;
      return s.H.WorldToScreen({centre.x + 0.4f * std::sin(a), centre.y + 0.4f * std::cos(a)});
    };
    const float from = 30.0f * static_cast<float>(start.Hour() % 12) + 0.5f * start.Minute();
    const float to = from + 75.0f - c.short_;
    const int id = 5;
    s.H.Input().FingerDown(id, onHourHand(from));
    s.H.Step();
    for (float d = from; d < to; d += 1.5f) {
      s.H.Input().FingerMove(id, onHourHand(d));
      s.H.Step();
    }
    s.H.Input().FingerMove(id, onHourHand(to));
    s.H.Step();
    s.H.Input().FingerUp(id, onHourHand(to));
    s.H.Steps(30);
    EXPECT_EQ(clock->GetSimpleTime().ToString(), asked.ToString());
    game->SignalTheTrain();
    EXPECT_EQ(game->GetTrainState(), GameScreenTrains::TrainState::Arriving) << "a right answer";
    EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
  }
}

TEST_F(StationGameTest, EveryLevelHasItsOwnLocomotive) {
  ASSERT_EQ(game->TrainPrefabs.size(), 8u);
  // Holds pointers, so two levels sharing a locomotive would make the set smaller than eight.
  std::set<Object*> locos;
  for (const auto& train : game->TrainPrefabs) {
    ASSERT_GE(train.Cars.size(), 3u);
    locos.insert(train.Cars.front().Get());
    std::set<std::string> kinds;
    // a car template is named kind then colour or load: "CoachRed", "OpenFruit", "Caboose"
    for (size_t i = 1; i < train.Cars.size(); ++i) {
      const std::string& name = train.Cars[i]->Name();
      // The search starts at index 1 to pass over the first capital: "CoachRed" gives "Coach",
      // while "Caboose" has no second capital and stays whole.
      kinds.insert(name.substr(0, name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1)));
    }
    EXPECT_GE(kinds.size(), 3u) << train.Cars.front()->Name();
  }
  EXPECT_EQ(locos.size(), 8u);
  // Only the last description's car count is compared, so the longest train belongs at the end of
  // the list.
  EXPECT_GE(game->CoordsStation.size(), game->TrainPrefabs.back().Cars.size());
  EXPECT_GE(game->CoordsExit.size(), game->TrainPrefabs.back().Cars.size());
}

}  // namespace
}  // namespace cj

namespace cj {
namespace {

TEST_F(StationGameTest, AWrongAnswerShowsGhostHandsAndASecondMarksTheMinuteUntilItIsRight) {
  Object* ghost = s.H.Find("Clock/Ghost");
  Object* mark = s.H.Find("Clock/RimMark");
  ASSERT_TRUE(ghost && mark);
  const SimpleTime asked = game->ArrivalTime();
  SetClock(asked.AddMinutes(240));
  const float childsHand = s.H.Find("Clock/MinuteHand")->GetTransform().EulerAngles().z;
  PullTheRope(30);
  EXPECT_TRUE(ghost->ActiveSelf()) << "the ghost hands show the asked time";
  const float ghostHour = s.H.Find("Clock/Ghost/HourHand")->GetTransform().LocalEulerAngles().z;
  EXPECT_NEAR(std::fmod(ghostHour + 720.0f, 360.0f),
              std::fmod(720.0f - 30.0f * (asked.Hour() % 12), 360.0f), 0.01f);
  EXPECT_EQ(s.H.Find("Clock/MinuteHand")->GetTransform().EulerAngles().z, childsHand)
      << "the child's hands stay";
  EXPECT_FALSE(mark->ActiveSelf()) << "no mark after the first wrong answer";
  s.H.Steps(60 * 3);
  EXPECT_FALSE(ghost->ActiveSelf()) << "they fade after two seconds";
  PullTheRope(30);
  EXPECT_TRUE(ghost->ActiveSelf());
  EXPECT_EQ(game->WrongAnswers(), 2);
  EXPECT_TRUE(mark->ActiveSelf()) << "the second wrong answer marks the minute on the rim";
  // and the hour number the hour hand points at: level 1 asks full hours, where the rim mark
  // alone would sit on the 12 with the minute hand already there
  Object* hourMark = s.H.Find("Clock/HourMark");
  ASSERT_TRUE(hourMark);
  EXPECT_TRUE(hourMark->ActiveSelf());
  EXPECT_NEAR(std::fmod(hourMark->GetTransform().LocalEulerAngles().z + 720.0f, 360.0f),
              std::fmod(720.0f - 30.0f * (asked.Hour() % 12), 360.0f), 0.01f);
  EXPECT_FALSE(s.H.Find("Clock/NextHourMark")->ActiveSelf()) << "on the number, not between two";
  s.H.Steps(60 * 3);
  EXPECT_TRUE(mark->ActiveSelf()) << "the mark stays until the answer is right";
  EXPECT_TRUE(hourMark->ActiveSelf());
  SetClock(asked);
  PullTheRope();
  EXPECT_EQ(game->GetTrainState(), State::Arriving);
  EXPECT_FALSE(mark->ActiveSelf());
  EXPECT_FALSE(hourMark->ActiveSelf());
  EXPECT_EQ(game->WrongAnswers(), 0);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(StationGameTest, GhostHandsShowOverTheChildsHandsAndPulseWhereTheyLieOnOne) {
  auto order = [&](const char* path) {
    return s.H.Find(path)->GetComponent<SpriteRenderer>()->SortingOrder;
  };
  for (const char* real : {"Clock/HourHand", "Clock/MinuteHand", "Clock/Cap"})
    for (const char* ghost : {"Clock/Ghost/HourHand", "Clock/Ghost/MinuteHand"})
      EXPECT_GT(order(ghost), order(real)) << ghost << " over " << real;
  for (const char* hand : {"HourHand", "MinuteHand"})
    EXPECT_NE(
        s.H.Find(std::string("Clock/Ghost/") + hand)->GetComponent<SpriteRenderer>()->Sprite.Path,
        s.H.Find(std::string("Clock/") + hand)->GetComponent<SpriteRenderer>()->Sprite.Path)
        << "a ghost is drawn unlike the real hand";
  auto* hints = s.H.Get<HintHands>("Clock/Hints");
  auto ghostScale = [&](const char* hand) {
    return s.H.Find(std::string("Clock/Ghost/") + hand)->GetTransform().LocalScale().x;
  };
  struct Case {
    SimpleTime clock, asked;
    bool hourPulses, minutePulses;
  } cases[] = {
      // the clock at 1:00 asking 12:00: both ghosts lie on the child's minute hand at 12
      {{1, 0}, {12, 0}, true, true},
      // at 3:00 asking 3:10: the ghost hour hand lies near the real one, the minute is clear
      {{3, 0}, {3, 10}, true, false},
      {{3, 0}, {8, 40}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock.ToString() + " asking " + c.asked.ToString());
    SetClock(c.clock);
    hints->ShowGhost(c.asked);
    float hourMost = 0, minuteMost = 0;
    for (int i = 0; i < 60; ++i) {
      s.H.Step();
      hourMost = std::max(hourMost, ghostScale("HourHand"));
      minuteMost = std::max(minuteMost, ghostScale("MinuteHand"));
    }
    EXPECT_EQ(hourMost > 1.1f, c.hourPulses);
    EXPECT_EQ(minuteMost > 1.1f, c.minutePulses);
    EXPECT_EQ(ghostScale("HourHand"), 1.0f) << "a short pulse";
    s.H.Steps(60 * 3);
  }
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(StationGameTest, TheAskedTimeIsSaidWhenTheRowBecomesActiveAndWhenItIsTapped) {
  auto said = [&](const std::string& voice) {
    int n = 0;
    for (auto& line : s.H.TraceLines()) n += line == "trace audio play Voices/EnglishUS/" + voice;
    return n;
  };
  // level 1 asks a full hour, said in clock words as one phrase, shown while it plays
  const std::string hour = "Clock" + std::to_string(game->ArrivalTime().Hour()) + "_00";
  EXPECT_EQ(said(hour), 1);
  EXPECT_TRUE(s.H.Find("SpokenTime")->ActiveSelf());
  s.H.Steps(60 * 3);
  EXPECT_FALSE(s.H.Find("SpokenTime")->ActiveSelf());
  s.Tap(s.WorldOf("Timetable/Board/Departure"));
  const std::string departure = "Clock" + std::to_string(game->DepartureTime().Hour()) + "_00";
  EXPECT_EQ(said(departure), 1);
  EXPECT_TRUE(s.H.Find("SpokenTime")->ActiveSelf());
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

}  // namespace
}  // namespace cj

namespace cj {
namespace {

TEST(StationProgressTest, AVisitStartsWhereTheLastEndedAndCountsRightsAtFirstTryAndAfterAHint) {
  SceneHarness s;
  Prefs& prefs = s.H.Rt().Prefs();
  prefs.SetInt("StationLevel", 3);
  prefs.SetInt("StationStars", 2);
  s.H.LoadScene("GameTrains");
  s.H.Steps(30);
  auto* game = s.H.Get<GameScreenTrains>("Screen");
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->Level(), 3);
  EXPECT_EQ(game->NumStars(), 2);
  EXPECT_TRUE(s.H.Get<Animator>("StarBlock")->IsInState("Stars2"))
      << "the stars of the last visit show";
  EXPECT_EQ(prefs.GetString("StationLastPlayed").size(), 10u) << "a date, 2026-12-24";
  auto setClock = [&](const SimpleTime& t) {
    s.H.Get<ClockHandConnector>("Clock/MinuteHand")->SetTime({t.Hour() % 12, t.Minute(), 0});
    s.H.Steps(2);
  };
  // a right arrival at the first try, then a wrong departure and a right one
  setClock(game->ArrivalTime());
  game->SignalTheTrain();
  ASSERT_EQ(game->GetTrainState(), GameScreenTrains::TrainState::Arriving);
  game->OnTrainArrived();
  setClock(game->DepartureTime().AddMinutes(200));
  game->SignalTheTrain();
  setClock(game->DepartureTime());
  game->SignalTheTrain();
  StationProgress progress(prefs, s.H.Rt().Log());
  EXPECT_EQ(progress.FirstTry(3), 1);
  EXPECT_EQ(progress.Hinted(3), 1);
  // the third star: the next visit starts on the next level
  game->OnTrainLeft();
  EXPECT_EQ(progress.Level(1, 7), 4);
  EXPECT_EQ(progress.Stars(3), 0);
  progress.Reset();
  EXPECT_EQ(progress.Level(1, 7), 1);
  EXPECT_EQ(progress.FirstTry(3), 0);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST(StationProgressTest, ValuesADamagedFileLeftAreLoggedAndTheDefaultsUsed) {
  struct Case {
    const char* key;
    int value;
    int level, stars;
  };
  const Case cases[] = {{"StationLevel", 0, 1, 0},
                        {"StationLevel", 99, 7, 0},
                        {"StationStars", 3, 1, 0},
                        {"StationStars", -1, 1, 0}};
  for (const Case& c : cases) {
    Harness h;
    h.Rt().Prefs().SetInt(c.key, c.value);
    StationProgress progress(h.Rt().Prefs(), h.Rt().Log());
    EXPECT_EQ(progress.Level(1, 7), c.level) << c.key << " " << c.value;
    EXPECT_EQ(progress.Stars(3), c.stars) << c.key << " " << c.value;
  }
  Harness h;
  h.Rt().Prefs().SetString("StationLevel", "three");
  EXPECT_EQ(StationProgress(h.Rt().Prefs(), h.Rt().Log()).Level(1, 7), 1);
  EXPECT_TRUE(h.LogContains("Preference StationLevel is not a number: \"three\"; using 1"));
}

}  // namespace
}  // namespace cj
