// Engine sounds: one log line per change of driving state, and the triggers' sounds in order.
#include "driving/engine_sounds.hpp"

#include <gtest/gtest.h>

#include "drive_harness.hpp"
#include "test_rails.hpp"

namespace cj::Rails {
namespace {

using test::AddCurve;
using test::Locomotive;
using test::Objects;

// Sets up a straight 40-unit track and a locomotive with an EngineSounds component, then reads a
// run back from two places: the captured log for state changes and the harness trace for clips
// played. Build has to come first, because Trip uses the driver that Build fetches.
class EngineSoundsTest : public ::testing::Test {
 protected:
  void Build(bool withPlayer) {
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
    // The Player object is loaded either way, so the two tests differ only in whether this
    // reference is set.
    if (withPlayer) sounds["SoundPlayer"] = "@Player";
    loco["components"].push_back(sounds);
    auto source = [](const char* name, const char* clip) {
      return nlohmann::json{{"name", name},
                            {"components", {{{"type", "AudioSource"}, {"Clip", clip}}}}};
    };
    // The sources are listed as Chuff, Brake, Whistle, unlike the triggers, so the order of plays
    // has to come from the triggers.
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
    // The prefix is 24 characters long, so the cut leaves the source's name, such as "Whistle".
    for (const auto& line : h.TraceLines())
      if (line.rfind("trace audio play Sounds/", 0) == 0) out.push_back(line.substr(24));
    return out;
  }
  void Trip() {
    driver->SetGoal(Vec3{30, 0, 0});
    // The cap makes a train that never arrives fail below instead of looping forever. The count is
    // not reset, so a second call would not step at all.
    for (int i = 0; i < 3000 && goals == 0; ++i) h.Step();
    ASSERT_EQ(goals, 1);
  }
  test::DriveHarness h;
  EngineDriver* driver = nullptr;
  int goals = 0;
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

}  // namespace
}  // namespace cj::Rails
