// The station's progress on the parents' panel: bars per level scaled to the largest count,
// the counts on them, the date of the last play, and a reset that forgets it all.
#include "shell/progress_chart.hpp"

#include <gtest/gtest.h>

#include "runtime/core/object.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/render/text_renderer.hpp"
#include "scene_harness.hpp"
#include "settings/station_progress.hpp"

namespace cj {
namespace {

TEST(ProgressChartTest, BarsShowTheRightsPerLevelAndAResetForgetsThem) {
  SceneHarness s;
  Prefs& prefs = s.H.Rt().Prefs();
  prefs.SetInt("StationFirstTry1", 6);
  prefs.SetInt("StationHinted1", 3);
  prefs.SetInt("StationFirstTry2", 2);
  prefs.SetString("StationLastPlayed", "2026-12-24");
  prefs.SetInt("StationLevel", 3);
  s.H.LoadScene("Welcome");
  s.H.Steps(2);
  auto* chart = s.H.Get<ProgressChart>("Parents/Progress");
  ASSERT_NE(chart, nullptr);
  chart->Refresh();  // as when the panel shows
  auto height = [&](const std::string& bar) {
    return s.H.Find("Parents/Progress/" + bar)->GetTransform().LocalScale().y;
  };
  auto text = [&](const std::string& label) {
    return s.H.Get<TextRenderer>("Parents/Progress/" + label)->GetText();
  };
  EXPECT_FLOAT_EQ(height("Level1/FirstTry"), chart->BarHeight);
  EXPECT_FLOAT_EQ(height("Level1/Hinted"), chart->BarHeight / 2);
  EXPECT_FLOAT_EQ(height("Level2/FirstTry"), chart->BarHeight / 3);
  EXPECT_FLOAT_EQ(height("Level7/FirstTry"), chart->EmptyBar) << "an empty level keeps its place";
  EXPECT_EQ(text("Level1/HintedCount"), "3");
  EXPECT_EQ(text("Level2/HintedCount"), "");
  EXPECT_EQ(text("LastPlayed"), "Last played 2026-12-24");
  chart->ResetProgress();
  EXPECT_FLOAT_EQ(height("Level1/FirstTry"), chart->EmptyBar);
  EXPECT_EQ(text("LastPlayed"), "Not played yet");
  EXPECT_FALSE(prefs.HasKey("StationLevel")) << "the next visit starts at the first level";
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

}  // namespace
}  // namespace cj
