// SPDX-License-Identifier: MIT
// The station game's rules on a small inline station: timetable times by level, the answer
// check on the dial, trains that arrive and leave, stars, levels, the victory and the back key.
#include "station/game_screen_trains.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "clock/clock_components.hpp"
#include "clock/clock_hand_connector.hpp"
#include "clock/dial.hpp"
#include "driving/driving_components.hpp"
#include "driving/engine_driver.hpp"
#include "fx/fx_components.hpp"
#include "platform/headless/harness.hpp"
#include "rails/rails_components.hpp"
#include "runtime/anim/anim_components.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/audio/audio_components.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/render/render_components.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/ui_components.hpp"
#include "sound/sound_components.hpp"
#include "station/station_components.hpp"
#include "toys/toys_components.hpp"
#include "trains/car.hpp"

namespace cj {
namespace {

using State = GameScreenTrains::TrainState;
using nlohmann::json;

// A straight rail from x = 30 (progress 0) to x = -30, the station at x = 0 and the exit at
// x = -25; the trains of every level have a locomotive and three wagons.
std::string StationScene(int startLevel) {
  json points = json::array(), dirs = json::array();
  for (int i = 0; i <= 12; ++i) {
    points.push_back({30 - 5 * i, 0, 0});
    dirs.push_back({-1, 0, 0});
  }
  json sounds = json::array();
  for (const char* n :
       {"HourClick", "MinuteClick", "Bell", "AnswerIncorrect", "EngineArrive", "EngineDepart",
        "NewStar", "StarLanding", "StarGrouping", "NewLevel", "Fanfare", "Applause"})
    sounds.push_back(
        {{"name", n},
         {"components", {{{"type", "AudioSource"}, {"Clip", "sounds/station_bell.ogg"}}}}});
  json car = {{"type", "Car"}, {"Width", 2}};
  json loco = {
      {"name", "Loco"},
      {"components",
       {car,
        {{"type", "SliderComponent"}},
        {{"type", "PathTracker"}},
        {{"type", "EngineDriver"},
         {"MaxSpeed", 6},
         {"Acceleration", 6},
         {"ApproachDistance", 4},
         {"ApproachSpeed", 2},
         {"GoalAccuracy", 0.3}}}},
      {"children",
       {{{"name", "Number"}, {"components", {{{"type", "TextRenderer"}, {"Text", "0"}}}}}}}};
  json wagon = {{"name", "Wagon"}, {"components", {car, {{"type", "SliderComponent"}}}}};
  json train = {
      {"Cars", {"@Templates/Loco", "@Templates/Wagon", "@Templates/Wagon", "@Templates/Wagon"}}};
  json stationCoords = json::array(), exitCoords = json::array();
  for (int n = 1; n <= 4; ++n) {
    stationCoords.push_back({0, 0, 0});
    exitCoords.push_back({-25, 0, 0});
  }
  json body = {{"name", "Body"}, {"active", false}, {"children", json::array()}};
  for (const char* part : {"Glow", "Flash"})
    body["children"].push_back({{"name", part}, {"components", {{{"type", "UIAlpha"}}}}});
  for (const char* part : {"Tick", "Cross"}) body["children"].push_back({{"name", part}});
  json row = {{"components",
               {{{"type", "Animator"}, {"Controller", "anim/timetable_row.controller.json"}}}},
              {"children", {body}}};
  json starParts = {{{"name", "Sign"}},
                    {{"name", "Sparkle"}, {"components", {{{"type", "ParticleSystem"}}}}}};
  for (const char* star : {"Star1", "Star2", "Star3"}) starParts.push_back({{"name", star}});
  json numbers = json::array(), numberRefs = json::array();
  for (int i = 0; i < 12; ++i) {
    numbers.push_back(
        {{"name", "N" + std::to_string(i)}, {"components", {{{"type", "Animator"}}}}});
    numberRefs.push_back("@Clock/Numbers/N" + std::to_string(i));
  }
  json arrivalRow = row, departureRow = row;
  arrivalRow["name"] = "ArrivalRow";
  departureRow["name"] = "DepartureRow";
  json scene = {
      {"objects",
       {{{"name", "Sounds"},
         {"components", {{{"type", "SoundPlayer"}, {"Root", "@Sounds"}}}},
         {"children", sounds}},
        {{"name", "Clock"},
         {"children",
          {{{"name", "Numbers"}, {"children", numbers}},
           {{"name", "HourHand"},
            {"components",
             {{{"type", "HourTrigger"}, {"HourNumbers", numberRefs}, {"SoundPlayer", "@Sounds"}}}}},
           {{"name", "MinuteHand"},
            {"components", {{{"type", "ClockHandConnector"}, {"HourHand", "@Clock/HourHand"}}}}}}}},
        {{"name", "BellFrame"}},
        {{"name", "Bell"},
         {"components",
          {{{"type", "RelativeAngleTrigger"},
            {"ObjectB", "@BellFrame"},
            {"TriggerAngle", 30},
            {"RelaxAngle", 10}}}}},
        {{"name", "Labels"},
         {"children",
          {{{"name", "Arrival"}, {"components", {{{"type", "UILabel"}}}}},
           {{"name", "Departure"}, {"components", {{{"type", "UILabel"}}}}},
           {{"name", "Level"}, {"components", {{{"type", "UILabel"}}}}}}}},
        arrivalRow,
        departureRow,
        {{"name", "Flow"},
         {"components",
          {{{"type", "Animator"}, {"Controller", "anim/station_flow.controller.json"}}}},
         {"children",
          {{{"name", "Board"},
            {"children",
             {{{"name", "Arrival"},
               {"children", {{{"name", "Body"}, {"children", {{{"name", "Time"}}}}}}}}}}},
           {{"name", "Victory"}},
           {{"name", "BellHint"}}}}},
        {{"name", "Stars"},
         {"components",
          {{{"type", "Animator"}, {"Controller", "anim/star_block.controller.json"}},
           {{"type", "StarBlockHelper"}, {"TrainGame", "@Game"}},
           {{"type", "ParticleBurster"}, {"System", "@Stars/Sparkle"}, {"EmitCount", 5}}}},
         {"children", starParts}},
        {{"name", "StarBurst"}, {"components", {{{"type", "ParticleSystem"}}}}},
        {{"name", "LevelBurst"}, {"components", {{{"type", "ParticleSystem"}}}}},
        {{"name", "EndBurst"}, {"components", {{{"type", "ParticleSystem"}}}}},
        {{"name", "Track"},
         {"components",
          {{{"type", "RailCurve"},
            {"Spline", {{"Points", points}, {"Directions", dirs}}},
            {"StartPoint", {{"LocalPosition", {30, 0, 0}}}},
            {"FinishPoint", {{"LocalPosition", {-30, 0, 0}}}}}}}},
        {{"name", "Templates"}, {"active", false}, {"children", {loco, wagon}}},
        {{"name", "Game"},
         {"components",
          {{{"type", "GameScreenTrains"},
            {"MinuteHand", "@Clock/MinuteHand"},
            {"BellTrigger", "@Bell"},
            {"SoundPlayer", "@Sounds"},
            {"ArrivalTimeLabel", "@Labels/Arrival"},
            {"DepartureTimeLabel", "@Labels/Departure"},
            {"LevelIndicator", "@Labels/Level"},
            {"GameFlow", "@Flow"},
            {"ArrivalNotifier", "@ArrivalRow"},
            {"DepartureNotifier", "@DepartureRow"},
            {"StarBlock", "@Stars"},
            {"NewStarParticles", "@StarBurst"},
            {"NewLevelParticles", "@LevelBurst"},
            {"EndGameParticles", "@EndBurst"},
            {"Rail", "@Track"},
            {"StartLevel", startLevel},
            {"CoordsStation", stationCoords},
            {"CoordsExit", exitCoords},
            {"TrainPrefabs", json::array({train, train, train, train, train, train, train, train})},
            {"TrainSpawnPosition", {20, 0, 0}}}}}}}}};
  return scene.dump();
}

class GameScreenTrainsTest : public ::testing::Test {
 protected:
  // `flipClockHours`: the stored 12 or 24 hours, 0 for none.
  void Open(int startLevel = 1, int flipClockHours = 0) {
    h = std::make_unique<Harness>();
    if (flipClockHours) h->Rt().Prefs().SetInt("FlipClockHours", flipClockHours);
    RegisterAudioComponents(h->Reg());
    RegisterAnimComponents(h->Reg());
    RegisterRenderComponents(h->Reg());
    RegisterUiComponents(h->Reg());
    RegisterSoundComponents(h->Reg());
    RegisterClockComponents(h->Reg());
    RegisterRailsComponents(h->Reg());
    RegisterDrivingComponents(h->Reg());
    RegisterToysComponents(h->Reg());
    RegisterStationComponents(h->Reg());
    RegisterFxComponents(h->Reg());
    h->Load(StationScene(startLevel));
    h->Steps(3);
    game = h->Get<GameScreenTrains>("Game");
  }
  // Sets the clock and lets it read the hand.
  void SetClock(const SimpleTime& t) {
    h->Get<ClockHandConnector>("Clock/MinuteHand")->SetTime({t.Hour() % 12, t.Minute(), 0});
    h->Steps(2);
  }
  // Swings the bell past its trigger angle and back.
  void Pull() {
    Transform& bell = h->Find("Bell")->GetTransform();
    bell.SetLocalEulerAngles({0, 0, 40});
    h->Step();
    bell.SetLocalEulerAngles({0, 0, 0});
    h->Step();
  }
  int Plays(const std::string& sound) {
    int n = 0;
    for (auto& l : h->TraceLines()) n += l == "trace audio play Sounds/" + sound;
    return n;
  }
  int TraceCount(const std::string& line) {
    int n = 0;
    for (auto& l : h->TraceLines()) n += l == line;
    return n;
  }
  Animator& Row(const char* name) { return *h->Get<Animator>(name); }
  std::string Label(const char* name) {
    return h->Get<TextRenderer>(std::string("Labels/") + name)->GetText();
  }
  // Steps until `done` holds, at most `seconds` of game time.
  template <class F>
  bool StepUntil(F done, float seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      h->Step();
    }
    return done();
  }
  // Asks for the arrival with the right time and waits until the train stands in the station.
  void BringTrain() {
    SetClock(game->ArrivalTime());
    Pull();
    ASSERT_EQ(game->GetTrainState(), State::Arriving);
    ASSERT_TRUE(StepUntil([&] { return game->GetTrainState() != State::Arriving; }));
  }
  // Sends the standing train out with the right time and waits until its star has landed.
  void SendTrain() {
    SetClock(game->DepartureTime());
    Pull();
    ASSERT_EQ(game->GetTrainState(), State::Leaving);
    ASSERT_TRUE(StepUntil([&] { return game->GetTrainState() == State::None; }));
    h->Steps(90);  // the star's flight
  }

  std::unique_ptr<Harness> h;
  GameScreenTrains* game = nullptr;
};

// The board tells the asked times by the flip clock's rule: on the 24-hour scale in the waking
// day (the dial at 3 is 15:00), on the 12-hour scale as the dial shows them.
TEST_F(GameScreenTrainsTest, TheBoardFollowsTheTwelveOrTwentyFourHourChoice) {
  auto dial = [](const SimpleTime& t) { return t.Hour() % 12 * 60 + t.Minute(); };
  auto text = [](int minutes) { return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60); };
  for (int hours : {12, 24}) {
    Open(4, hours);
    for (int train = 0; train < 4; ++train) {
      const SimpleTime a = game->ArrivalTime(), d = game->DepartureTime();
      const int arrival = (a.Hour() < 7 ? a.Hour() + 12 : a.Hour()) * 60 + a.Minute();
      const int departure = arrival + (dial(d) - dial(a) + 720) % 720;
      EXPECT_EQ(Label("Arrival"), hours == 12 ? a.ToString() : text(arrival)) << hours;
      EXPECT_EQ(Label("Departure"), hours == 12 ? d.ToString() : text(departure)) << hours;
      BringTrain();
      SendTrain();
    }
  }
}

TEST_F(GameScreenTrainsTest, StartsWithTheArrivalRowAskingAFullHour) {
  Open();
  EXPECT_EQ(game->Level(), 1);
  EXPECT_EQ(game->ArrivalTime().Minute(), 0);
  EXPECT_EQ(game->DepartureTime(), game->ArrivalTime().AddMinutes(60));
  EXPECT_EQ(Label("Arrival"), game->ArrivalTime().ToString());
  EXPECT_EQ(Label("Departure"), game->DepartureTime().ToString());
  EXPECT_EQ(Label("Level"), "1");
  EXPECT_TRUE(Row("ArrivalRow").GetBool("Active"));
  EXPECT_FALSE(Row("DepartureRow").GetBool("Active"));
  EXPECT_TRUE(Row("ArrivalRow").IsInState("timetableitem_idle_active"));
  EXPECT_TRUE(h->Find("ArrivalRow/Body")->ActiveSelf()) << "the rows' children are switched on";
  EXPECT_TRUE(h->Errors().empty());
}

TEST_F(GameScreenTrainsTest, TimesAndDelaysFollowTheLevel) {
  Open();
  struct Case {
    int level;
    int minuteStep;
    std::set<int> delays;
    int accuracy;
  };
  const Case cases[] = {{1, 60, {60}, 5},
                        {2, 30, {30}, 5},
                        {3, 15, {15, 30}, 5},
                        {4, 10, {10, 20, 30}, 5},
                        {5, 5, {5, 10, 15, 20, 25}, 3},
                        {6, 1, {}, 1},
                        {8, 1, {}, 1}};
  for (const Case& c : cases) {
    game->StartLevel = c.level;
    game->OnStart();  // the level restarts from StartLevel
    std::set<int> hours, minutes, delays;
    for (int i = 0; i < 400; ++i) {
      SimpleTime t = game->GetRandomTime();
      hours.insert(t.Hour());
      minutes.insert(t.Minute());
      delays.insert(game->GetDepartureDelay());
    }
    EXPECT_EQ(hours.size(), 12u) << "level " << c.level;
    EXPECT_EQ(*hours.begin(), 1);
    EXPECT_EQ(*hours.rbegin(), 12);
    EXPECT_EQ(minutes.size(), static_cast<size_t>(60 / c.minuteStep)) << "level " << c.level;
    for (int m : minutes) EXPECT_EQ(m % c.minuteStep, 0) << "level " << c.level;
    if (!c.delays.empty())
      EXPECT_EQ(delays, c.delays) << "level " << c.level;
    else
      EXPECT_EQ(delays.size(), 21u) << "5 to 25 minutes";
    EXPECT_EQ(game->GetRequiredAccuracy(), c.accuracy) << "level " << c.level;
  }
}

TEST_F(GameScreenTrainsTest, TheDialDistanceIsTheShorterWayRound) {
  struct Case {
    SimpleTime clock, asked;
    int minutes;
  };
  const Case cases[] = {{{12, 58}, {1, 0}, 2},  {{1, 2}, {1, 0}, 2},    {{1, 0}, {12, 58}, 2},
                        {{6, 0}, {12, 0}, 360}, {{11, 59}, {12, 0}, 1}, {{12, 0}, {12, 0}, 0},
                        {{3, 15}, {9, 40}, 335}};
  for (const Case& c : cases)
    EXPECT_EQ(DialDistanceInMinutes(c.clock, c.asked), c.minutes)
        << c.clock.ToString() << " against " << c.asked.ToString();
}

TEST_F(GameScreenTrainsTest, TheClockIsCloseEnoughWithinTheLevelsAccuracy) {
  struct Case {
    int level;
    int minutesOff;
    bool accepted;
  };
  const Case cases[] = {{1, 4, true},  {1, -4, true}, {1, 5, false}, {4, -4, true}, {5, 2, true},
                        {5, -2, true}, {5, 3, false}, {6, 0, true},  {6, 1, false}, {7, -1, false}};
  for (const Case& c : cases) {
    Open(c.level);
    SimpleTime asked = game->ArrivalTime();
    int total = asked.Hour() * 60 + asked.Minute() + c.minutesOff + 720;
    SetClock(SimpleTime(total / 60, total % 60));
    Pull();
    EXPECT_EQ(game->GetTrainState() == State::Arriving, c.accepted)
        << "level " << c.level << ", " << c.minutesOff << " minutes off " << asked.ToString();
  }
}

TEST_F(GameScreenTrainsTest, AClockJustBeforeTwelveIsCloseToAnAskedOneOClock) {
  Open();
  // the asked time is random; a time of 1:00 stands in for it
  while (game->ArrivalTime() != SimpleTime(1, 0)) game->GenerateRandomTime();
  SetClock({12, 58});
  Pull();
  EXPECT_EQ(game->GetTrainState(), State::Arriving);
}

TEST_F(GameScreenTrainsTest, AWrongTimeShakesTheRowOnceWhilePullsGoOn) {
  Open();
  SimpleTime wrong = game->ArrivalTime().AddMinutes(180);
  SetClock(wrong);
  Pull();
  Pull();
  Pull();
  EXPECT_EQ(game->GetTrainState(), State::None);
  EXPECT_EQ(TraceCount("trace anim ArrivalRow trigger ShowIncorrect"), 1);
  EXPECT_EQ(Plays("AnswerIncorrect"), 1);
  EXPECT_EQ(Plays("Bell"), 3);
  // once the row is idle again, the next wrong pull shows it again
  ASSERT_TRUE(
      StepUntil([&] { return Row("ArrivalRow").IsInState("timetableitem_idle_active"); }, 3));
  Pull();
  EXPECT_EQ(TraceCount("trace anim ArrivalRow trigger ShowIncorrect"), 2);
}

TEST_F(GameScreenTrainsTest, ARightTimeBringsATrainThatStopsAndThenLeavesForAStar) {
  Open();
  SetClock(game->ArrivalTime());
  Pull();
  ASSERT_EQ(game->GetTrainState(), State::Arriving);
  EXPECT_EQ(game->HeadCar()->GetTrainLength(), 2)
      << "no stars: two cars fewer than the description";
  EXPECT_EQ(game->HeadCar()->GetObject().GetComponentInChildren<TextRenderer>()->GetText(), "1");
  EXPECT_EQ(Plays("EngineArrive"), 1);
  EXPECT_FALSE(Row("ArrivalRow").GetBool("Active"));
  // a pull while the train runs only rings
  Pull();
  EXPECT_EQ(Plays("Bell"), 2);
  EXPECT_EQ(game->GetTrainState(), State::Arriving);

  ASSERT_TRUE(StepUntil([&] { return game->GetTrainState() == State::Arrived; }));
  EXPECT_NEAR(game->TrainDriver()->GetTransform().Position().x, 0, 0.5f);
  EXPECT_TRUE(Row("DepartureRow").GetBool("Active"));
  EXPECT_FALSE(Row("ArrivalRow").GetBool("Active"));

  SetClock(game->DepartureTime());
  Pull();
  ASSERT_EQ(game->GetTrainState(), State::Leaving);
  EXPECT_EQ(Plays("EngineDepart"), 1);
  ASSERT_TRUE(StepUntil([&] { return game->GetTrainState() == State::None; }));
  EXPECT_EQ(game->NumStars(), 1);
  EXPECT_EQ(Plays("NewStar"), 1);
  h->Step();
  EXPECT_EQ(h->Rt().FindComponent<Rails::Car>(), nullptr) << "the train is gone";
  // the arrival row asks again only once the star has landed
  EXPECT_FALSE(Row("ArrivalRow").GetBool("Active"));
  ASSERT_TRUE(StepUntil([&] { return Row("ArrivalRow").GetBool("Active"); }, 3));
  EXPECT_EQ(Plays("StarLanding"), 1);
  EXPECT_TRUE(h->Errors().empty()) << h->Errors().front();
}

TEST_F(GameScreenTrainsTest, EachRowTicksOnlyItsOwnAnswerOfTheCurrentTrain) {
  Open();
  auto ticked = [&](const char* row) {
    return h->Find(std::string(row) + "/Body/Tick")->ActiveSelf();
  };
  BringTrain();
  EXPECT_TRUE(ticked("ArrivalRow")) << "the arrival was right";
  EXPECT_FALSE(ticked("DepartureRow"));
  SetClock(game->DepartureTime());
  Pull();
  h->Steps(30);
  EXPECT_TRUE(ticked("DepartureRow")) << "while its train leaves";
  ASSERT_TRUE(StepUntil([&] { return game->GetTrainState() == State::None; }));
  // the next train: its arrival asks, and neither row shows the last train's ticks
  ASSERT_TRUE(StepUntil([&] { return Row("ArrivalRow").GetBool("Active"); }, 3));
  h->Steps(2);
  EXPECT_FALSE(ticked("ArrivalRow"));
  EXPECT_FALSE(ticked("DepartureRow"));
  BringTrain();
  EXPECT_TRUE(ticked("ArrivalRow"));
  EXPECT_FALSE(ticked("DepartureRow")) << "the departure of this train is still asked";
  EXPECT_TRUE(h->Errors().empty()) << h->Errors().front();
}

TEST_F(GameScreenTrainsTest, AWrongDepartureKeepsTheTrainInTheStation) {
  Open();
  BringTrain();
  SetClock(game->DepartureTime().AddMinutes(120));
  Pull();
  EXPECT_EQ(game->GetTrainState(), State::Arrived);
  EXPECT_EQ(TraceCount("trace anim DepartureRow trigger ShowIncorrect"), 1);
}

TEST_F(GameScreenTrainsTest, StarsLengthenTheTrainsAndThreeRaiseTheLevel) {
  Open();
  for (int star = 0; star < 3; ++star) {
    BringTrain();
    EXPECT_EQ(game->HeadCar()->GetTrainLength(), 2 + star);
    SendTrain();
  }
  // the third star's landing groups the stars and raises the level
  ASSERT_TRUE(
      StepUntil([&] { return game->Level() == 2 && Row("ArrivalRow").GetBool("Active"); }, 5));
  EXPECT_EQ(game->NumStars(), 0);
  EXPECT_EQ(Label("Level"), "2");
  EXPECT_EQ(Plays("StarGrouping"), 1);
  EXPECT_EQ(Plays("NewLevel"), 1);
  EXPECT_TRUE(h->Errors().empty()) << h->Errors().front();
}

TEST_F(GameScreenTrainsTest, AfterTheLastLevelAnyTimeBringsTheLastTrainHomeToACelebration) {
  Open(7);
  for (int star = 0; star < 3; ++star) {
    BringTrain();
    SendTrain();
  }
  ASSERT_TRUE(StepUntil([&] { return h->Get<Animator>("Flow")->GetBool("EndGame"); }, 5));
  EXPECT_EQ(game->Level(), 8);
  EXPECT_EQ(Label("Level"), "7") << "the sign keeps the last level";
  EXPECT_EQ(Label("Arrival"), "Victory!");
  EXPECT_EQ(Label("Departure"), "") << "the last train is asked no departure";
  EXPECT_EQ(game->NumStars(), 3);
  h->Steps(30);
  EXPECT_FALSE(h->Find("DepartureRow/Body/Tick")->ActiveSelf()) << "nor ticks the last one's";
  EXPECT_TRUE(h->Get<Animator>("Stars")->IsInState("Stars3")) << "the three stars stay gold";
  EXPECT_TRUE(h->Get<Animator>("Flow")->IsInState("Victory")) << "the hand points at the rope";
  SetClock(game->ArrivalTime().AddMinutes(300));
  Pull();
  ASSERT_EQ(game->GetTrainState(), State::Arriving) << "after the victory any time brings a train";
  EXPECT_EQ(game->HeadCar()->GetTrainLength(), 4);
  h->Step();
  EXPECT_TRUE(h->Get<Animator>("Flow")->IsInState("VictoryTrain")) << "and the hand is gone";
  ASSERT_TRUE(StepUntil([&] { return game->GetTrainState() == State::Arrived; }));
  // the last train stands in the station: a fanfare and applause, and a few seconds later the
  // welcome screen
  EXPECT_TRUE(game->Celebrating());
  EXPECT_EQ(Plays("Fanfare"), 1);
  EXPECT_EQ(Plays("Applause"), 1);
  h->Steps(static_cast<int>(60 * (game->CelebrationTime - 0.5f)));
  EXPECT_FALSE(h->TraceContains("scene load Welcome")) << "the celebration is not cut short";
  EXPECT_TRUE(h->Errors().empty()) << h->Errors().front();
  h->Steps(60);
  EXPECT_TRUE(h->TraceContains("scene load Welcome"));
}

TEST_F(GameScreenTrainsTest, AnUnexpectedGoalSignalIsLoggedAndIgnored) {
  Open();
  game->OnTrainGoalReached();
  EXPECT_EQ(h->Errors(), std::vector<std::string>{"Invalid train state: None"});
  EXPECT_EQ(game->GetTrainState(), State::None);
}

}  // namespace
}  // namespace cj
