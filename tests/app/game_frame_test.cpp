// SPDX-License-Identifier: MIT
// A script behaves the same in a window and headless: one frame function runs both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

#include "app/game_setup.hpp"
#include "app/stop_signals.hpp"
#include "app/windowed.hpp"
#include "runtime/core/trace.hpp"
#include "support/keep_gl_loaded.hpp"

namespace cj {
namespace {

namespace fs = std::filesystem;

enum class Mode { Headless, Window };

class GameFrameTest : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override {
    // a real GL context without a display, for the window too
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    _dir = fs::temp_directory_path() / ("cj_frame_" + std::to_string(::getpid()));
    fs::create_directories(_dir);
  }
  void TearDown() override { fs::remove_all(_dir); }

  int Play(const std::string& script, const std::string& trace = "") {
    std::ofstream(_dir / "script.txt") << script;
    auto options = std::make_shared<AppOptions>();
    AppOptions& o = *options;
    o.Headless = GetParam() == Mode::Headless;
    o.Mute = true;
    o.Scene = "Sandbox";
    o.Frames = 120;
    o.ScriptFile = (_dir / "script.txt").string();
    o.PrefsDir = _dir.string();
    o.LogLevel = "error";
    o.TraceList = trace;
    auto shared = std::make_shared<Runtime>();
    Runtime& runtime = *shared;
    runtime.Log().SetEchoToStderr(false);
    EXPECT_EQ(SetUpRuntime(runtime, o), "");
    runtime.Trace().SetEchoToStdout(false);
    runtime.Trace().SetCapture(true);
    int code = o.Headless ? RunHeadless(runtime, o) : RunWindowed(shared, options);
    _frames = runtime.Time().FrameCount();
    _trace = runtime.Trace().Lines();
    return code;
  }

  fs::path _dir;
  long long _frames = 0;
  std::vector<std::string> _trace;
};

TEST_P(GameFrameTest, APictureDueWithTheQuitIsWritten) {
  std::string shot = (_dir / "shot.png").string();
  EXPECT_EQ(Play("at 0.5 screenshot " + shot + "\nat 0.5 quit\n"), 0);
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 1000u);
  // headless, the quit ends the run at the frame of 0.5 s, not after --frames frames
  if (GetParam() == Mode::Headless) {
    EXPECT_LT(_frames, 40);
  }
}

TEST_P(GameFrameTest, APictureThatCannotBeWrittenExitsWithOne) {
  std::string shot = (_dir / "no-such-folder" / "shot.png").string();
  EXPECT_EQ(Play("at 0.2 screenshot " + shot + "\nat 0.3 quit\n"), 1);
  EXPECT_FALSE(fs::exists(shot));
}

// SIGTERM and SIGINT end the game in every phase: the loop stops at its next frame with 128 +
// the signal, and a process held up (a long load) ends a short grace later, or at a second one.
TEST_P(GameFrameTest, AStopSignalEndsTheGameInEveryPhase) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int signal : {SIGTERM, SIGINT}) {
    EXPECT_EXIT(
        {
          InstallStopSignals();
          std::raise(signal);
          std::exit(Play("at 100 quit\n"));
        },
        ::testing::ExitedWithCode(128 + signal), "");
    EXPECT_EXIT(
        {
          InstallStopSignals();
          std::raise(signal);
          ::sleep(600);  // held up: the grace ends it
          std::exit(0);
        },
        ::testing::ExitedWithCode(128 + signal), "");
    EXPECT_EXIT(
        {
          InstallStopSignals();
          std::raise(signal);
          std::raise(signal);
          std::exit(0);
        },
        ::testing::ExitedWithCode(128 + signal), "");
  }
}

TEST_P(GameFrameTest, FrameTracePrintsOneLineOfTimesAFrameAndAllLeavesItOut) {
  EXPECT_EQ(Play("at 0.2 quit\n", "frame"), 0);
  const std::regex line(R"(trace frame \d+\.\d\d \d+ \d+\.\d\d \d+\.\d\d)");
  ASSERT_EQ(static_cast<long long>(_trace.size()), _frames);
  for (const auto& l : _trace) EXPECT_TRUE(std::regex_match(l, line)) << l;

  EXPECT_EQ(Play("at 0.2 quit\n", "all"), 0);
  for (const auto& l : _trace) EXPECT_EQ(l.rfind("trace frame", 0), std::string::npos) << l;
}

INSTANTIATE_TEST_SUITE_P(BothLoops, GameFrameTest, ::testing::Values(Mode::Headless, Mode::Window),
                         [](const auto& info) {
                           return info.param == Mode::Headless ? "Headless" : "Window";
                         });

}  // namespace
}  // namespace cj
