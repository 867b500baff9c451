// SPDX-License-Identifier: MIT
#include "runtime/core/prefs.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "runtime/core/device.hpp"
#include "runtime/core/log.hpp"

namespace cj {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs that overlap in time out of each other's files.
    dir = fs::temp_directory_path() /
          ("cj_prefs_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a directory left by an earlier run that died could otherwise
    // supply old preferences.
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
    // The inner scope destroys this store before the next one opens, so the values below can come
    // only from disk.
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
  // A value of the wrong type gives the caller's default, and the error count below shows that
  // asking is not logged as an error.
  EXPECT_EQ(again.GetInt("Language", -1), -1) << "a string is not an integer";
  EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndTheBackupRead) {
  struct Case {
    const char* name;
    const char* backup;  // null: none
    const char* expected;
  } cases[] = {{"with backup", R"({"Language": "German"})", "German"},
               {"without backup", nullptr, ""}};
  for (auto& c : cases) {
    // The cases share one directory; a backup or a .corrupt file from the case before would decide
    // this one.
    fs::remove_all(dir);
    Write(dir / "prefs.json", R"({"Language": "Fre)");
    if (c.backup) Write(dir / "prefs.json.bak", c.backup);
    // Clearing makes the count of one error below belong to this case alone.
    log.ClearCaptured();
    Prefs p;
    p.Open(dir, &log);
    EXPECT_EQ(p.GetString("Language"), c.expected) << c.name;
    EXPECT_EQ(log.CountErrors(), 1) << c.name;
    EXPECT_TRUE(fs::exists(dir / "prefs.json.corrupt")) << c.name;
  }
}

// What a damaged or missing file gives, what the log says, and what the next start reads.
TEST_F(PrefsTest, AMissingOrDamagedFileIsRestoredFromTheBackupAtOnce) {
  const std::string good = R"({"Language": "German", "NumStarts": 4})";
  struct Case {
    const char* name;
    const char* main;    // null: no file
    const char* backup;  // null: no file
    const char* language;
    const char* logLine;  // "" for none
  } cases[] = {
      {"damaged, with a backup", "{\"Lang", good.c_str(), "German",
       "[error] Preferences file {}/prefs.json is damaged: moved aside as prefs.json.corrupt, read "
       "the backup"},
      {"missing, with a backup", nullptr, good.c_str(), "German",
       "[info] Preferences file {}/prefs.json is missing: read the backup"},
      {"damaged, no backup", "[1, 2", nullptr, "",
       "[error] Preferences file {}/prefs.json is damaged: moved aside as prefs.json.corrupt, no "
       "backup to read, starting empty"},
      {"damaged, damaged backup", "nul", "{", "",
       "[error] Preferences file {}/prefs.json is damaged: moved aside as prefs.json.corrupt, the "
       "backup is damaged too, starting empty"},
      {"missing, no backup", nullptr, nullptr, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (c.main) Write(dir / "prefs.json", c.main);
    if (c.backup) Write(dir / "prefs.json.bak", c.backup);
    log.ClearCaptured();
    Prefs p;
    p.Open(dir, &log);
    EXPECT_EQ(p.GetString("Language"), c.language);
    // The table writes {} where the message has the directory, which differs from run to run.
    std::string expected = c.logLine;
    if (auto at = expected.find("{}"); at != std::string::npos)
      expected.replace(at, 2, dir.string());
    // This has to be an ASSERT: on a mismatch it leaves the test before Captured()[0] is read from
    // a list that may be empty.
    ASSERT_EQ(log.Captured().size(), expected.empty() ? 0u : 1u);
    if (!expected.empty()) {
      const LogLine& line = log.Captured()[0];
      EXPECT_EQ((line.level == LogLevel::Error ? "[error] " : "[info] ") + line.text, expected);
    }
    // the next start reads the same, even without the backup
    fs::remove(dir / "prefs.json.bak");
    // With the backup gone, this store can find the values only if the first Open already put them
    // back into prefs.json.
    Prefs next;
    next.Open(dir, &log);
    EXPECT_EQ(next.GetString("Language"), c.language);
    // A non-empty language means the good text was read, and that text also holds NumStarts 4;
    // otherwise the default 0 comes back.
    EXPECT_EQ(next.GetInt("NumStarts"), *c.language ? 4 : 0);
  }
}

TEST_F(PrefsTest, OddValuesAreDroppedOrClampedAndTheRestKept) {
  // Wide is 2 to the power 32 and Low is one below the smallest int, so both are clamped to the
  // nearest int. Huge does not fit 64 bits either and is dropped. Ratio is dropped although 3.0
  // has no fraction.
  Write(dir / "prefs.json",
        R"({"Language": "German", "Flag": true, "Ratio": 3.0, "Gone": null, "List": [1],
    "NumStarts": 2147483647, "Wide": 4294967296, "Low": -2147483649, "Huge": 99999999999999999999})");
  Prefs p;
  p.Open(dir, &log);
  EXPECT_EQ(p.GetString("Language"), "German");
  EXPECT_EQ(p.GetInt("NumStarts"), 2147483647);
  EXPECT_EQ(p.GetInt("Wide"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
  // have a wider type.
  EXPECT_EQ(p.GetInt("Low"), -2147483647 - 1);
  for (const char* dropped : {"Flag", "Ratio", "Gone", "List", "Huge"})
    EXPECT_FALSE(p.HasKey(dropped)) << dropped;
  // Five dropped values and two clamped ones make 7; NumStarts sits exactly on the upper limit and
  // adds no line.
  EXPECT_EQ(log.CountErrors(), 7) << "one line for each value dropped or clamped";
  EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt"));
}

TEST_F(PrefsTest, AValueNestedBeyondAnyStackIsDroppedByNameAndTheRestKept) {
  // 100,000 levels: printing or walking it recursively overflowed the stack
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  std::string deepObject;
  for (int i = 0; i < 100000; ++i) deepObject += R"({"a": )";
  deepObject += "1" + std::string(100000, '}');
  Write(dir / "prefs.json", R"({"Language": "German", "Deep": )" + deep + R"(, "Nest": )" +
                                deepObject + R"(, "NumStarts": 4})");
  Prefs p;
  p.Open(dir, &log);
  EXPECT_EQ(p.GetString("Language"), "German");
  EXPECT_EQ(p.GetInt("NumStarts"), 4);
  EXPECT_FALSE(p.HasKey("Deep"));
  EXPECT_FALSE(p.HasKey("Nest"));
  ASSERT_EQ(log.CountErrors(), 2);
  EXPECT_EQ(log.Captured()[0].text,
            "Preferences file " + (dir / "prefs.json").string() +
                ": Deep: expected a text or a whole number, dropped an array");
  EXPECT_EQ(log.Captured()[1].text,
            "Preferences file " + (dir / "prefs.json").string() +
                ": Nest: expected a text or a whole number, dropped an object");
}

// (the limit is 1 MiB; the game writes a few hundred bytes)
TEST_F(PrefsTest, AFileBeyondTheSizeLimitIsDamagedAndTheBackupRead) {
  Write(dir / "prefs.json.bak", R"({"NumStarts": 5})");
  Write(dir / "prefs.json",
        R"({"NumStarts": 6, "Pad": ")" + std::string(2 << 20, 'x') + R"("})");  // 2 MiB
  Prefs p;
  p.Open(dir, &log);
  EXPECT_EQ(p.GetInt("NumStarts"), 5);
  EXPECT_TRUE(fs::exists(dir / "prefs.json.corrupt"));
}

// A prefs.json.tmp left as a link (by anyone) is replaced, never written through.
TEST_F(PrefsTest, ATemporaryFileThatIsALinkNeverOverwritesItsTarget) {
  Write(dir / "victim.txt", "keep me");
  fs::create_symlink(dir / "victim.txt", dir / "prefs.json.tmp");
  Prefs p;
  p.Open(dir, &log);
  p.SetInt("NumStarts", 7);
  std::ifstream victim(dir / "victim.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep me");
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
  EXPECT_FALSE(fs::is_symlink(dir / "prefs.json"));
  Prefs again;
  again.Open(dir, &log);
  EXPECT_EQ(again.GetInt("NumStarts"), 7);
  EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(PrefsTest, ABackupThatCannotBeKeptIsSaidOnceAndTheValuesStillWritten) {
  // A directory with something in it holds the backup's name, so neither renaming a file onto it
  // nor a plain remove can clear the way.
  fs::create_directories(dir / "prefs.json.bak" / "in-the-way");
  Prefs p;
  p.Open(dir, &log);
  for (int i = 1; i <= 3; ++i) p.SetInt("NumStarts", i);
  int said = 0;
  // Adds one for a line that starts with this text; three writes must still give a total of one.
  for (const LogLine& line : log.Captured())
    said += line.text.find("Can't keep the preferences backup") == 0;
  EXPECT_EQ(said, 1);
  // The first store is still alive here, so reading 3 shows that SetInt itself writes the file and
  // does not leave it to the destructor.
  Prefs again;
  again.Open(dir, &log);
  EXPECT_EQ(again.GetInt("NumStarts"), 3);
}

// A writer killed at any moment leaves a file that reads as the old or the new value.
TEST_F(PrefsTest, KilledWriterNeverLosesTheOldValue) {
  // The fixed seed repeats the same sequence of delays in every run, though the scheduler still
  // decides where the kill lands.
  std::mt19937 rng(7);
  for (int round = 0; round < 25; ++round) {
    {
      Prefs p;
      p.Open(dir, &log);
      // Puts a known old value on disk before the fork; in round 5 the child then alternates
      // between 6 and 1006.
      p.SetInt("NumStarts", round);
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Prefs p;
      p.Open(dir, nullptr);
      // The loop has no exit, so the child never returns into the test framework, where TearDown
      // would delete the directory under the parent. Only the kill ends it.
      for (int i = 0;; ++i) p.SetInt("NumStarts", round + 1 + (i % 2) * 1000);
    }
    ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(50, 3000)(rng)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // waitpid has returned, so the writer is gone and cannot change the files during this read.
    Prefs after;
    after.Open(dir, &log);
    // The default -1 is none of the accepted values, so a lost key fails the check. Reading the
    // old value is fine, as the kill may come before the first write.
    int v = after.GetInt("NumStarts", -1);
    EXPECT_TRUE(v == round || v == round + 1 || v == round + 1001)
        << "round " << round << " read " << v;
  }
  // A damaged prefs.json would be logged as an error by Open, so zero over all rounds means no
  // kill left a half-written one.
  EXPECT_EQ(log.CountErrors(), 0);
}

// Seconds are accepted but not looked at here, while hour 24, minute 60, a missing minute and a
// sign are refused.
TEST(DeviceTest, ParsesTimesOfDay) {
  struct Case {
    const char* text;
    bool ok;
    int h, m;
  } cases[] = {{"12:05", true, 12, 5},   {"0:00", true, 0, 0},   {"23:59", true, 23, 59},
               {"7:30:15", true, 7, 30}, {"24:00", false, 0, 0}, {"12:60", false, 0, 0},
               {"12", false, 0, 0},      {"ab:cd", false, 0, 0}, {"", false, 0, 0},
               {"-1:05", false, 0, 0}};
  for (auto& c : cases) {
    auto t = Device::ParseTime(c.text);
    EXPECT_EQ(t.has_value(), c.ok) << c.text;
    // Guards the dereference: when a time is wrongly refused, the line above has already reported
    // it.
    if (t && c.ok) {
      EXPECT_EQ(t->Hour, c.h) << c.text;
      EXPECT_EQ(t->Minute, c.m) << c.text;
    }
  }
  // Both the underscore and the hyphen may follow the language code, and an unlisted code gives
  // Unknown rather than an error.
  EXPECT_EQ(SystemLanguageFromLocale("fr_FR.UTF-8"), SystemLanguage::French);
  EXPECT_EQ(SystemLanguageFromLocale("pt-BR"), SystemLanguage::Portuguese);
  EXPECT_EQ(SystemLanguageFromLocale("xx"), SystemLanguage::Unknown);
}

}  // namespace
}  // namespace cj
