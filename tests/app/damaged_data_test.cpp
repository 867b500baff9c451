// SPDX-License-Identifier: MIT
// Damaged data is not a wrong option: the run says what is damaged and ends with 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/game_setup.hpp"

namespace cj {
namespace {

namespace fs = std::filesystem;

TEST(DamagedData, ADamagedSceneListIsAnErrorLineAndExitOne) {
  fs::path dir = fs::temp_directory_path() / ("cj_damaged_" + std::to_string(::getpid()));
  fs::create_directories(dir / "data/scenes");
  std::ofstream(dir / "data/scenes/index.json") << R"(["Welcome", )";
  std::ofstream(dir / "data/scenes/Plain.scene.json") << R"({"objects": [{"name": "A"}]})";
  for (const char* scene : {"", "Plain"}) {
    SCOPED_TRACE(scene);
    AppOptions o;
    o.Headless = true;
    o.Frames = 3;
    o.DataDir = (dir / "data").string();
    o.PrefsDir = (dir / "prefs").string();
    o.Scene = scene;
    Runtime runtime;
    runtime.Log().SetEchoToStderr(false);
    runtime.Log().SetCapture(true);
    EXPECT_EQ(SetUpRuntime(runtime, o), "") << "not refused like a wrong option (exit 2)";
    EXPECT_TRUE(runtime.Log().Contains("scenes/index.json: malformed JSON"));
    // the list is damaged, but a scene named on the command line still opens
    EXPECT_EQ(RunHeadless(runtime, o), *scene ? 0 : 1);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace cj
