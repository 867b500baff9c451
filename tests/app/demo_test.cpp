// SPDX-License-Identifier: MIT
// --demo plays the game through the input a child gives: it opens the clock and turns it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/game_setup.hpp"
#include "clock/clock_hand_connector.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/trace.hpp"

namespace cj {
namespace {

// Runs the demo headless from a fixed device time and checks where the clock ends up, so both the
// scene change and the turning have to work.
TEST(DemoTest, OpensTheClockAndTurnsItForwards) {
  // The process id keeps test processes running at the same time out of each other's preferences.
  auto prefs = std::filesystem::temp_directory_path() / ("cj_demo_" + std::to_string(::getpid()));
  std::filesystem::create_directories(prefs);
  std::ofstream(prefs / "prefs.json") << R"({"NumStarts": 5})";  // no tutorial
  AppOptions o;
  o.Headless = true;
  o.Demo = true;
  // Twelve seconds at 60 frames a second, 720 frames.
  o.Frames = 60 * 12;
  o.PrefsDir = prefs.string();
  o.DeviceTime = "10:20";
  o.LogLevel = "error";
  Runtime runtime;
  runtime.Log().SetEchoToStderr(false);
  ASSERT_EQ(SetUpRuntime(runtime, o), "");
  EXPECT_EQ(RunHeadless(runtime, o), 0);
  EXPECT_EQ(runtime.Scenes().CurrentScene(), "GameCuckoo");
  auto* clock = runtime.FindComponent<ClockHandConnector>();
  ASSERT_NE(clock, nullptr);
  // from 10:20 the finger has turned the hand more than half an hour on
  LocalTime t = clock->GetTime();
  // Compared as minutes of the day: 10:20 is 620, and the result must be above 650.
  EXPECT_GT(t.Hour * 60 + t.Minute, 10 * 60 + 50) << t.Hour << ":" << t.Minute;
  std::filesystem::remove_all(prefs);
}

TEST(DemoTest, PlaysTheStationToItsVictoryAndEndsOnTheWelcomeScreen) {
  auto prefs =
      std::filesystem::temp_directory_path() / ("cj_demo_station_" + std::to_string(::getpid()));
  std::filesystem::create_directories(prefs);
  // a child's progress, which the demo leaves alone
  std::ofstream(prefs / "prefs.json") << R"({"StationLevel": 5, "StationFirstTry5": 2})";
  AppOptions o;
  o.Headless = true;
  o.Demo = true;
  o.Frames = AppOptions::kDemoFrameLimit;
  o.PrefsDir = prefs.string();
  o.Seed = 7;
  o.LogLevel = "error";
  Runtime runtime;
  runtime.Log().SetEchoToStderr(false);
  runtime.Log().SetCapture(true);
  ASSERT_EQ(SetUpRuntime(runtime, o), "");
  runtime.Trace().Parse("scene,anim,audio");
  runtime.Trace().SetCapture(true);
  runtime.Trace().SetEchoToStdout(false);
  EXPECT_EQ(RunHeadless(runtime, o), 0);
  EXPECT_EQ(runtime.Log().CountErrors(), 0);
  for (const auto& line : runtime.Log().Captured())
    EXPECT_NE(line.level, LogLevel::Error) << line.text;
  int arrivals = 0, wrong = 0, victory = 0, wrongCards = 0, rightCards = 0;
  std::vector<std::string> scenes;
  for (const auto& l : runtime.Trace().Lines()) {
    arrivals += l == "trace audio play Sounds/EngineArrive";
    wrong += l == "trace anim Timetable/Board/Arrival trigger ShowIncorrect";
    const bool card = l.rfind("trace anim Timetable/Cards/Card", 0) == 0;
    wrongCards += card && l.ends_with(" trigger ShowIncorrect");
    rightCards += card && l.ends_with(" trigger ShowCorrect");
    victory += l == "trace anim Timetable bool EndGame true";
    if (l.rfind("trace scene load ", 0) == 0) scenes.push_back(l.substr(17));
  }
  EXPECT_EQ(scenes, (std::vector<std::string>{"Welcome", "Loading", "GameCuckoo", "Welcome",
                                              "Loading", "GameTrains", "Welcome"}));
  EXPECT_EQ(victory, 1);
  EXPECT_EQ(arrivals, 7 * 3 + 1) << "three trains a level, and the last one after the victory";
  EXPECT_GE(wrong, 1) << "the demo shows a wrong time too";
  // the second train of each level is a read round: a wrong card first, then the right one
  EXPECT_EQ(rightCards, 7);
  EXPECT_EQ(wrongCards, 7);
  EXPECT_EQ(runtime.Prefs().GetInt("StationLevel"), 5);
  EXPECT_EQ(runtime.Prefs().GetInt("StationFirstTry5"), 2);
  EXPECT_FALSE(runtime.Prefs().HasKey("StationFirstTry1"));
  EXPECT_LT(runtime.Time().TimeSinceStart(), AppOptions::kDemoFrameLimit / 60.0)
      << "the demo ended the run";
  std::filesystem::remove_all(prefs);
}

}  // namespace
}  // namespace cj
