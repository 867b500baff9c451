// --demo plays the game through the input a child gives: it opens the clock and turns it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/game_setup.hpp"
#include "clock/clock_hand_connector.hpp"

namespace cj {
namespace {

TEST(DemoTest, OpensTheClockAndTurnsItForwards) {
  auto prefs = std::filesystem::temp_directory_path() / ("cj_demo_" + std::to_string(::getpid()));
  std::filesystem::create_directories(prefs);
  std::ofstream(prefs / "prefs.json") << R"({"NumStarts": 5})";  // no tutorial
  AppOptions o;
  o.Headless = true;
  o.Demo = true;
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
  EXPECT_GT(t.Hour * 60 + t.Minute, 10 * 60 + 50) << t.Hour << ":" << t.Minute;
  std::filesystem::remove_all(prefs);
}

}  // namespace
}  // namespace cj
