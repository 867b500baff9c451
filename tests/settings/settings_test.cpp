// SPDX-License-Identifier: MIT
// The table of stored keys and the reads and writes that go through it: a file written by an
// earlier version loads under the same names, a damaged value is logged once and the default used.
#include "settings/settings.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/headless/harness.hpp"
#include "runtime/core/prefs.hpp"

namespace cj {
namespace {

namespace fs = std::filesystem;

TEST(SettingsTableTest, EveryRowIsWellFormed) {
  std::set<std::string_view> keys;
  for (const SettingRow& row : kSettings) {
    SCOPED_TRACE(std::string(row.Key));
    EXPECT_TRUE(keys.insert(row.Key).second) << "one row a key";
    EXPECT_FALSE(row.Owner.empty());
    Harness h;
    Settings settings(h.Rt().Prefs(), h.Log());
    if (row.Type == SettingType::Number) {
      EXPECT_LE(row.Min, row.Default);
      EXPECT_LE(row.Default, row.Max);
      // the default survives a round trip, so it is among the values allowed
      const SettingKey key(row, row.Numbered > 0 ? 1 : 0);
      settings.SetNumber(key, row.Default);
      EXPECT_EQ(settings.Number(key, row.Default + 1), row.Default);
    } else {
      settings.SetText(row, std::string(row.DefaultText));
      EXPECT_EQ(settings.Text(row, "?"), row.DefaultText);
    }
    EXPECT_FALSE(h.LogContains("Preference"));
  }
}

TEST(SettingsTest, AFileOfAnEarlierVersionLoadsUnderTheSameNames) {
  const fs::path dir = fs::temp_directory_path() / ("cj_settings_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "prefs.json") << R"({"Language": "French", "NumStarts": 3,
    "FlipClockHours": 12, "EffectsVolume": 40, "VoiceVolume": 0, "StationLevel": 4,
    "StationStars": 2, "StationLastPlayed": "2026-12-24", "StationFirstTry7": 9,
    "StationHinted1": 5})";
  Log log;
  log.SetCapture(true);
  log.SetEchoToStderr(false);
  Prefs prefs;
  prefs.Open(dir, &log);
  const Settings settings(prefs, log);
  EXPECT_EQ(settings.Text(Setting("Language")), "French");
  EXPECT_EQ(settings.Number(Setting("NumStarts")), 3);
  EXPECT_EQ(settings.Number(Setting("FlipClockHours")), 12);
  EXPECT_EQ(settings.Number(Setting("EffectsVolume")), 40);
  EXPECT_EQ(settings.Number(Setting("VoiceVolume")), 0);
  EXPECT_EQ(settings.Number(Setting("StationLevel")), 4);
  EXPECT_EQ(settings.Number(Setting("StationStars")), 2);
  EXPECT_EQ(settings.Text(Setting("StationLastPlayed")), "2026-12-24");
  EXPECT_EQ(settings.Number({Setting("StationFirstTry"), 7}), 9);
  EXPECT_EQ(settings.Number({Setting("StationHinted"), 1}), 5);
  EXPECT_TRUE(log.Captured().empty());
  fs::remove_all(dir);
}

TEST(SettingsTest, DamagedValuesAreLoggedAndTheDefaultUsed) {
  struct Case {
    const char* key;
    Json stored;
    const char* logged;  // null: the value is used
  } cases[] = {
      {"NumStarts", "two", "Preference NumStarts is not a number: \"two\"; using 0"},
      {"NumStarts", -1, "Preference NumStarts has a bad value -1; using 0"},
      {"FlipClockHours", 13, "Preference FlipClockHours has a bad value 13; using 24"},
      {"FlipClockHours", 12, nullptr},
      {"Language", 7, "Preference Language is not a text: 7; using \"Unknown\""},
      {"Language", "Klingon", nullptr},  // any text: the languages are the table's to know
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Harness h;
    if (c.stored.is_number())
      h.Rt().Prefs().SetInt(c.key, c.stored.get<int>());
    else
      h.Rt().Prefs().SetString(c.key, c.stored.get<std::string>());
    const Settings settings(h.Rt().Prefs(), h.Log());
    const SettingRow& row = *FindSetting(c.key);
    for (int frame = 0; frame < 3; ++frame) {  // read every frame, said once
      if (row.Type == SettingType::Number)
        EXPECT_EQ(settings.Number(row), c.logged ? row.Default : c.stored.get<int>());
      else
        EXPECT_EQ(settings.Text(row), c.logged ? row.DefaultText : c.stored.get<std::string>());
    }
    if (c.logged) {
      ASSERT_EQ(h.Errors().size(), 1u);
      EXPECT_EQ(h.Errors()[0], std::string("prefs.json: ") + c.logged);
    } else {
      EXPECT_FALSE(h.LogContains("Preference"));
    }
  }
}

TEST(SettingsTest, WritesStayWithinTheRowAndANumberedRowIsForgottenWhole) {
  Harness h;
  Settings settings(h.Rt().Prefs(), h.Log());
  settings.SetNumber(Setting("VoiceVolume"), 140);
  EXPECT_EQ(h.Rt().Prefs().GetInt("VoiceVolume"), 100);
  EXPECT_THROW(settings.SetNumber(Setting("FlipClockHours"), 18), ArgumentError);
  EXPECT_FALSE(settings.Has(Setting("FlipClockHours")));

  constexpr SettingRow rounds = TextChoice("Rounds", "Set|Read|Both", "a test");
  EXPECT_EQ(settings.Text(rounds), "Set") << "the first choice is the default";
  settings.SetText(rounds, "Both");
  EXPECT_EQ(settings.Text(rounds), "Both");
  EXPECT_THROW(settings.SetText(rounds, "Sometimes"), ArgumentError);
  h.Rt().Prefs().SetString("Rounds", "Sometimes");
  EXPECT_EQ(settings.Text(rounds), "Set");
  EXPECT_TRUE(h.LogContains("Preference Rounds has a bad value \"Sometimes\"; using \"Set\""));

  for (int level = 1; level <= 7; ++level) settings.SetNumber({Setting("StationHinted"), level}, 1);
  settings.Forget(Setting("StationHinted"));
  for (int level = 1; level <= 7; ++level)
    EXPECT_FALSE(h.Rt().Prefs().HasKey("StationHinted" + std::to_string(level)));
}

}  // namespace
}  // namespace cj
