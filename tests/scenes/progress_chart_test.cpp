// SPDX-License-Identifier: MIT
// The station's progress on the parents' panel: bars per level scaled to the largest count,
// the counts on them, the date of the last play, the level the next visit starts at, and a
// reset that asks before it forgets it all.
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
  // the level the next visit starts at shows, and a tap moves it on
  // the parents' panel opens as a parent opens it: "For parents" held for three seconds
  s.H.Steps(60);
  const Vec2 gate = s.H.WorldToScreen(s.WorldOf("Main/ParentsButton"));
  s.H.Input().FingerDown(9, gate);
  s.H.Steps(3 * 60 + 1);
  s.H.Input().FingerUp(9, gate);
  s.H.Steps(60);
  ASSERT_TRUE(s.H.Find("Parents")->ActiveSelf());
  EXPECT_EQ(text("Buttons/StartLevelButton/Label"), "Starts at level 3");
  s.Tap(s.WorldOf("Parents/Progress/Buttons/StartLevelButton"));
  EXPECT_EQ(text("Buttons/StartLevelButton/Label"), "Starts at level 4");
  EXPECT_EQ(StationProgress(prefs, s.H.Rt().Log()).Level(1, 7), 4);
  // "Start afresh" asks first, saying what would be lost, and forgets nothing yet
  Object* question = s.H.Find("Parents/Progress/ResetQuestion");
  s.Tap(s.WorldOf("Parents/Progress/Buttons/ResetButton"));
  EXPECT_TRUE(question->ActiveSelf());
  EXPECT_EQ(text("ResetQuestion/Text"),
            "Start afresh? The level reached, the stars\nand this chart will be forgotten.");
  EXPECT_FALSE(s.H.Find("Parents/Progress/Buttons")->ActiveSelf())
      << "the question stands in their stead";
  EXPECT_TRUE(prefs.HasKey("StationLevel"));
  // a second tap on the same place lands on "Keep": a double tap never forgets
  s.Tap(s.WorldOf("Parents/Progress/Buttons/ResetButton"));
  EXPECT_FALSE(question->ActiveSelf());
  EXPECT_TRUE(prefs.HasKey("StationLevel")) << "only the distinct button forgets";
  // an unanswered question goes by itself
  s.Tap(s.WorldOf("Parents/Progress/Buttons/ResetButton"));
  s.H.Steps(static_cast<int>(60 * chart->QuestionTime) + 2);
  EXPECT_FALSE(question->ActiveSelf());
  EXPECT_TRUE(s.H.Find("Parents/Progress/Buttons")->ActiveSelf());
  s.Tap(s.WorldOf("Parents/Progress/Buttons/ResetButton"));
  s.Tap(s.WorldOf("Parents/Progress/ResetQuestion/ForgetButton"));
  EXPECT_FALSE(question->ActiveSelf());
  EXPECT_FLOAT_EQ(height("Level1/FirstTry"), chart->EmptyBar);
  EXPECT_EQ(text("LastPlayed"), "Not played yet");
  EXPECT_FALSE(prefs.HasKey("StationLevel")) << "the next visit starts at the first level";
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

}  // namespace
}  // namespace cj
