#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "runtime/core/device.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/prefs.hpp"

namespace cj {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cj_prefs_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    log.SetCapture(true);
    log.SetEchoToStderr(false);
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  fs::path dir;
  Log log;
};

TEST_F(PrefsTest, RoundTripAndMissingFileReadsEmpty) {
  {
    Prefs p;
    p.Open(dir, &log);
    EXPECT_EQ(p.GetString("Language", "Unknown"), "Unknown");
    p.SetString("Language", "French");
    p.SetInt("NumStarts", 3);
  }
  Prefs again;
  again.Open(dir, &log);
  EXPECT_EQ(again.GetString("Language"), "French");
  EXPECT_EQ(again.GetInt("NumStarts"), 3);
  EXPECT_EQ(again.GetInt("Language", -1), -1) << "a string is not an integer";
  EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndTheBackupRead) {
  struct Case {
    const char* name;
    const char* backup;  // null: none
    const char* expected;
  } cases[] = {{"with backup", R"({"Language": "German"})", "German"}, {"without backup", nullptr, ""}};
  for (auto& c : cases) {
    fs::remove_all(dir);
    Write(dir / "prefs.json", R"({"Language": "Fre)");
    if (c.backup) Write(dir / "prefs.json.bak", c.backup);
    log.ClearCaptured();
    Prefs p;
    p.Open(dir, &log);
    EXPECT_EQ(p.GetString("Language"), c.expected) << c.name;
    EXPECT_EQ(log.CountErrors(), 1) << c.name;
    EXPECT_TRUE(fs::exists(dir / "prefs.json.corrupt")) << c.name;
  }
}

// A writer killed at any moment leaves a file that reads as the old or the new value.
TEST_F(PrefsTest, KilledWriterNeverLosesTheOldValue) {
  std::mt19937 rng(7);
  for (int round = 0; round < 25; ++round) {
    {
      Prefs p;
      p.Open(dir, &log);
      p.SetInt("NumStarts", round);
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Prefs p;
      p.Open(dir, nullptr);
      for (int i = 0;; ++i) p.SetInt("NumStarts", round + 1 + (i % 2) * 1000);
    }
    ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(50, 3000)(rng)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    Prefs after;
    after.Open(dir, &log);
    int v = after.GetInt("NumStarts", -1);
    EXPECT_TRUE(v == round || v == round + 1 || v == round + 1001) << "round " << round << " read " << v;
  }
  EXPECT_EQ(log.CountErrors(), 0);
}

TEST(DeviceTest, ParsesTimesOfDay) {
  struct Case {
    const char* text;
    bool ok;
    int h, m;
  } cases[] = {{"12:05", true, 12, 5}, {"0:00", true, 0, 0}, {"23:59", true, 23, 59}, {"7:30:15", true, 7, 30},
               {"24:00", false, 0, 0}, {"12:60", false, 0, 0}, {"12", false, 0, 0},   {"ab:cd", false, 0, 0},
               {"", false, 0, 0},      {"-1:05", false, 0, 0}};
  for (auto& c : cases) {
    auto t = Device::ParseTime(c.text);
    EXPECT_EQ(t.has_value(), c.ok) << c.text;
    if (t && c.ok) {
      EXPECT_EQ(t->Hour, c.h) << c.text;
      EXPECT_EQ(t->Minute, c.m) << c.text;
    }
  }
  EXPECT_EQ(SystemLanguageFromLocale("fr_FR.UTF-8"), SystemLanguage::French);
  EXPECT_EQ(SystemLanguageFromLocale("pt-BR"), SystemLanguage::Portuguese);
  EXPECT_EQ(SystemLanguageFromLocale("xx"), SystemLanguage::Unknown);
}

}  // namespace
}  // namespace cj
