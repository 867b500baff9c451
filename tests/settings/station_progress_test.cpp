// SPDX-License-Identifier: MIT
// The station's stored progress: set and read rounds counted apart, mistakes per level and
// kind, the mistake made most often, progress stored before read rounds, and the reset; the
// parents' choice of rounds.
#include "settings/station_progress.hpp"

#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"
#include "runtime/core/prefs.hpp"
#include "settings/parent_settings.hpp"

namespace cj {
namespace {

TEST(StationProgressTest, CountsSetAndReadRoundsApartAndTheMistakesPerLevel) {
  Harness h;
  Prefs& prefs = h.Rt().Prefs();
  // progress from before read rounds: its keys are the set rounds' keys
  prefs.SetInt("StationFirstTry2", 4);
  prefs.SetInt("StationHinted2", 1);
  StationProgress progress(prefs, h.Log());
  EXPECT_EQ(progress.FirstTry(2), 4);
  EXPECT_EQ(progress.Hinted(2), 1);
  EXPECT_EQ(progress.FirstTry(2, true), 0);
  EXPECT_EQ(progress.MostFrequentMistake(), "") << "no mistake counted yet";

  progress.CountRight(2, false, true);
  progress.CountRight(2, true, true);
  progress.CountRight(2, true, true);
  progress.CountMistake(1, "HandsSwapped");
  progress.CountMistake(3, "QuarterPastTo");
  progress.CountMistake(4, "QuarterPastTo");
  progress.CountMistake(4, "None");          // not a mistake: not counted
  progress.CountMistake(9, "HandsSwapped");  // no such level
  EXPECT_EQ(progress.FirstTry(2), 4) << "read rounds leave the set counts alone";
  EXPECT_EQ(progress.FirstTry(2, true), 1);
  EXPECT_EQ(progress.Hinted(2, true), 2);
  EXPECT_EQ(progress.Mistakes(1, "HandsSwapped"), 1);
  EXPECT_EQ(progress.Mistakes(4, "QuarterPastTo"), 1);
  EXPECT_FALSE(prefs.HasKey("StationMistakeNone4"));
  EXPECT_EQ(progress.MostFrequentMistake(), "QuarterPastTo") << "two over all levels against one";

  progress.SetPracticeScore("Quarter", 30);
  progress.SetPracticeScore("HandsSwapped", -9);
  EXPECT_EQ(progress.PracticeScore("Quarter"), StationProgress::kMaxPracticeScore);
  EXPECT_EQ(progress.PracticeScore("HandsSwapped"), StationProgress::kMinPracticeScore);

  progress.Reset();
  EXPECT_EQ(progress.PracticeScore("Quarter"), 0);
  for (int level = 1; level <= StationProgress::kLevels; ++level) {
    EXPECT_EQ(progress.FirstTry(level) + progress.Hinted(level) + progress.FirstTry(level, true) +
                  progress.Hinted(level, true),
              0);
    for (const char* mistake : StationProgress::kMistakes)
      EXPECT_EQ(progress.Mistakes(level, mistake), 0);
  }
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

TEST(StationProgressTest, TheParentsChoiceOfRoundsIsStoredByName) {
  using Rounds = ParentSettings::Rounds;
  Harness h;
  Prefs& prefs = h.Rt().Prefs();
  ParentSettings settings(prefs, h.Log());
  EXPECT_EQ(settings.StationRounds(), Rounds::Both) << "both by default";
  settings.SetStationRounds(Rounds::Read);
  EXPECT_EQ(prefs.GetString(ParentSettings::kStationRounds), "Read");
  EXPECT_EQ(settings.StationRounds(), Rounds::Read);
  prefs.SetString(ParentSettings::kStationRounds, "Sometimes");
  EXPECT_EQ(settings.StationRounds(), Rounds::Both);
  EXPECT_TRUE(
      h.LogContains("Preference StationRounds has a bad value \"Sometimes\"; using \"Both\""));
}

}  // namespace
}  // namespace cj
