// SPDX-License-Identifier: MIT
// Engine sounds: one log line per change of driving state, the triggers' sounds in order, and the
// chuff repeated while the engine moves, as often as its speed asks.
#include "driving/engine_sounds.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "drive_harness.hpp"
#include "test_rails.hpp"

namespace cj::Rails {
namespace {

using test::AddCurve;
using test::Locomotive;
using test::Objects;

class EngineSoundsTest : public ::testing::Test {
 protected:
  void Build(bool withPlayer, bool puffs = false) {
    AddCurve(h.Rt(), "A", {{0, 0}, {40, 0}});
    nlohmann::json loco = Locomotive("Loco", 10, 0);
    nlohmann::json sounds = {
        {"type", "EngineSounds"},
        {"Triggers",
         {{{"EngineState", "Rails.EngineDriver+StateIdle"}, {"SoundName", "Whistle"}},
          {{"EngineState", "Rails.EngineDriver+StateCruise"}, {"SoundName", "Chuff"}},
          {{"EngineState", "Rails.EngineDriver+StateCruise"}, {"SoundName", "Whistle"}},
          {{"EngineState", "rails.enginedriver+statestop"}, {"SoundName", "Chuff"}},
          {{"EngineState", "Rails.EngineDriver+StateStop"}, {"SoundName", "Brake"}}}}};
    if (withPlayer) sounds["SoundPlayer"] = "@Player";
    if (puffs) {
      sounds["ChuffSound"] = "Chuff";
      sounds["ChuffDistance"] = kChuffDistance;
      sounds["Triggers"] = nlohmann::json::array();
    }
    loco["components"].push_back(sounds);
    auto source = [](const char* name, const char* clip) {
      return nlohmann::json{{"name", name},
                            {"components", {{{"type", "AudioSource"}, {"Clip", clip}}}}};
    };
    h.Load(Objects(
        {{{"name", "Sounds"},
          {"children",
           {source("Chuff", "sounds/engine_chuff.ogg"), source("Brake", "sounds/brake_squeal.ogg"),
            source("Whistle", "sounds/train_whistle.ogg")}}},
         {{"name", "Player"}, {"components", {{{"type", "SoundPlayer"}, {"Root", "@Sounds"}}}}},
         loco}));
    h.Step();
    driver = h.Get<EngineDriver>("Loco");
    driver->OnGoalReached.Add([this] { ++goals; });
  }
  std::vector<std::string> Lines(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : h.Log().Captured())
      if (line.text.rfind(prefix, 0) == 0) out.push_back(line.text.substr(prefix.size()));
    return out;
  }
  std::vector<std::string> Plays() {
    std::vector<std::string> out;
    for (const auto& line : h.TraceLines())
      if (line.rfind("trace audio play Sounds/", 0) == 0) out.push_back(line.substr(24));
    return out;
  }
  void Trip() {
    driver->SetGoal(Vec3{30, 0, 0});
    for (int i = 0; i < 3000 && goals == 0; ++i) h.Step();
    ASSERT_EQ(goals, 1);
  }
  // The frames (counted from the call) at which the engine puffed, and the speed it traced then,
  // over `frames` frames or until the next goal is reached.
  struct Puff {
    int Frame;
    float Speed;
  };
  std::vector<Puff> DriveAndListen(int frames) {
    std::vector<Puff> puffs;
    const int goalsBefore = goals;
    for (int i = 0; i < frames && goals == goalsBefore; ++i) {
      const size_t before = h.TraceLines().size();
      h.Step();
      for (size_t k = before; k < h.TraceLines().size(); ++k) {
        float speed = 0;
        if (std::sscanf(h.TraceLines()[k].c_str(), "trace audio chuff Loco speed %f", &speed) == 1)
          puffs.push_back({i, speed});
      }
      travelled += std::abs(driver->Speed()) / 60.0f;
    }
    return puffs;
  }
  static constexpr float kChuffDistance = 0.5f;
  test::DriveHarness h;
  EngineDriver* driver = nullptr;
  int goals = 0;
  float travelled = 0;  // rail units, summed frame by frame
};

// Of the states entered, FindPath, ApproachTarget and Finish have no trigger. Idle is entered
// three times for three Whistles, Cruise gives Chuff then Whistle, and Stop gives Brake: six
// plays.
TEST_F(EngineSoundsTest, EveryChangeOfStatePlaysItsTriggersInOrder) {
  Build(true);
  h.Steps(10);  // idle without orders: no change, no line, no sound
  EXPECT_TRUE(Lines("OnStateMachineTransition: ").empty());
  Trip();
  const std::string p = "Rails.EngineDriver+State";
  EXPECT_EQ(
      Lines("OnStateMachineTransition: "),
      (std::vector<std::string>{p + "FindPath", p + "Idle", p + "Cruise", p + "ApproachTarget",
                                p + "Finish", p + "Idle", p + "Stop", p + "Idle"}));
  // names match exactly (the lower-case trigger never plays); idle plays again each time
  EXPECT_EQ(Plays(), (std::vector<std::string>{"Whistle", "Chuff", "Whistle", "Whistle", "Brake",
                                               "Whistle"}));
  EXPECT_TRUE(h.Errors().empty());
}

TEST_F(EngineSoundsTest, WithoutSoundPlayerOnlyTheLogLines) {
  Build(false);
  Trip();
  // The same eight changes as with a player, so logging does not depend on having one.
  EXPECT_EQ(Lines("OnStateMachineTransition: ").size(), 8u);
  EXPECT_TRUE(Plays().empty());
}

TEST_F(EngineSoundsTest, TheChuffRepeatsWhileTheEngineMovesAndFollowsItsSpeed) {
  Build(true, true);
  EXPECT_TRUE(DriveAndListen(30).empty());  // standing: no puff
  driver->SetGoal(Vec3{30, 0, 0});
  const std::vector<Puff> puffs = DriveAndListen(3000);
  ASSERT_EQ(goals, 1);
  // the first puff as it moves off, then one for every ChuffDistance covered
  ASSERT_GE(puffs.size(), 3u);
  EXPECT_NEAR(puffs.size(), 1 + travelled / kChuffDistance, 1.0);
  // faster means more often: the gap after the fastest puff is shorter than the one after the
  // first (slow) puff, and each gap is about ChuffDistance at the speed of its puff
  size_t fastest = 0;
  for (size_t i = 0; i + 1 < puffs.size(); ++i)
    if (puffs[i].Speed > puffs[fastest].Speed) fastest = i;
  const auto gap = [&](size_t i) { return puffs[i + 1].Frame - puffs[i].Frame; };
  EXPECT_LT(gap(fastest), gap(0));
  EXPECT_NEAR(gap(fastest) / 60.0f * puffs[fastest].Speed, kChuffDistance, 0.1f);
  // it stands at its goal, silent, and puffs again at once when it moves off
  EXPECT_TRUE(DriveAndListen(120).empty());
  driver->SetGoal(Vec3{10, 0, 0});
  const std::vector<Puff> again = DriveAndListen(3000);
  ASSERT_FALSE(again.empty());
  EXPECT_LT(again.front().Frame, 60);
  // each puff plays the chuff sound through the sound player
  int plays = 0;
  for (const std::string& name : Plays()) plays += name == "Chuff";
  EXPECT_EQ(plays, static_cast<int>(puffs.size() + again.size()));
  EXPECT_TRUE(h.Errors().empty());
}

TEST_F(EngineSoundsTest, AnEngineWithoutAChuffSoundRunsQuietly) {
  Build(true);
  Trip();
  for (const std::string& line : h.TraceLines())
    EXPECT_EQ(line.find("audio chuff"), std::string::npos) << line;
}

}  // namespace
}  // namespace cj::Rails
