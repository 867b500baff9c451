// SPDX-License-Identifier: MIT
// A run opened straight on a game speaks the language chosen before on the welcome screen.
#include "app/game_setup.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/ui/localization.hpp"

namespace cj {
namespace {

TEST(GameSetupTest, AGameOpenedByNameSpeaksTheStoredLanguage) {
  struct Case {
    const char* prefs;
    const char* language;
  } cases[] = {
      {R"({"Language": "French", "NumStarts": 5})", "French"},
      {R"({"Language": "Klingon", "NumStarts": 5})", "EnglishUS"},  // unknown: the table's first
      {R"({"NumStarts": 5})", "EnglishUS"},
  };
  for (const Case& c : cases) {
    auto dir = std::filesystem::temp_directory_path() / ("cj_setup_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json") << c.prefs;
    AppOptions o;
    o.Headless = true;
    o.Scene = "GameCuckoo";
    o.PrefsDir = dir.string();
    o.LogLevel = "error";
    Runtime runtime;
    runtime.Log().SetEchoToStderr(false);
    ASSERT_EQ(SetUpRuntime(runtime, o), "");
    EXPECT_EQ(runtime.Service<Localization>().CurrentLanguage(), c.language) << c.prefs;
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace cj
