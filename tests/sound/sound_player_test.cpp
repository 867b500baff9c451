// SPDX-License-Identifier: MIT
// The sound player: lookups under the root, variants, missing sounds, and sequences.
#include "sound/sound_player.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/headless/harness.hpp"
#include "runtime/audio/audio_source.hpp"
#include "runtime/data/assets.hpp"
#include "sound/sound_components.hpp"

namespace cj {
namespace {

// Plays short fixture clips through a SoundPlayer and judges it by the trace lines that the audio
// sources write, by the error log and by the count of running sequences. Single sounds are looked
// up under the player's Root, while sequences are given their own parent object, here Voices.
// Clips end and sequences move on only as frames are stepped, so calls made without a Step all
// fall into the same moment. The frame of 1/8 s is exact in binary, and four of them make the half
// second of the long clip.
constexpr float kDt = 0.125f;

struct SoundFixture : ::testing::Test {
  Harness h;
  SoundPlayer* player = nullptr;
  void SetUp() override {
    RegisterSoundComponents(h.Reg());
    // Set before the load, since the clip paths in the scene are relative to this folder.
    h.Rt().Service<Assets>().SetRoot(std::string(CJ_SOURCE_DIR) + "/tests/fixtures/clock");
    // Each node under Sounds stands for one case of the lookup: Click has a source of its own,
    // Variants has a source as well as three children, Silent has neither, and Mute has a child
    // without a source.
    h.Load(R"({"objects": [
      {"name": "Sounds", "children": [
        {"name": "Click", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/voice_long.ogg"}]},
        {"name": "Variants", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/tick.ogg"}], "children": [
          {"name": "A", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/voice_long.ogg"}]},
          {"name": "B", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/voice_long.ogg"}]},
          {"name": "C", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/voice_long.ogg"}]}]},
        {"name": "Silent"},
        {"name": "Mute", "children": [{"name": "Take1"}]}]},
      {"name": "Voices", "children": [
        {"name": "12", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/voice_short.ogg"}]},
        {"name": "1", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/voice_short.ogg"}]},
        {"name": "6", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/voice_long.ogg"}]},
        {"name": "GoodMorning", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/voice_short.ogg"}]}]},
      {"name": "Player", "components": [{"type": "SoundPlayer", "Root": "@Sounds"},
                                        {"type": "SoundAnimationEvents", "SoundRoot": "@Player"}]}]})");
    player = h.Get<SoundPlayer>("Player");
    h.Step(kDt);
    // A failure here keeps the test body from running, so a scene that did not load properly is
    // not mistaken for a fault of the player.
    ASSERT_TRUE(h.Errors().empty()) << h.Errors().front();
  }
  int Plays(const std::string& path) { return Count("trace audio play " + path); }
  int Count(const std::string& line) {
    int n = 0;
    // Whole lines are compared, so a count for "Sounds/Variants" does not take in
    // "Sounds/Variants/A".
    for (auto& l : h.TraceLines()) n += l == line;
    return n;
  }
  // Returns the paths in the order the sounds started; 17 is the length of the prefix "trace audio
  // play ".
  std::vector<std::string> PlayLines() {
    std::vector<std::string> out;
    for (auto& l : h.TraceLines())
      if (l.rfind("trace audio play ", 0) == 0) out.push_back(l.substr(17));
    return out;
  }
  AudioSource* Source(const std::string& path) { return h.Get<AudioSource>(path); }
};

TEST_F(SoundFixture, PlayRestartsWhileNoInterruptLeavesAPlayingSoundAlone) {
  player->PlaySound("Click");
  h.Step(kDt);
  player->PlaySoundNoInterrupt("Click");
  EXPECT_EQ(Plays("Sounds/Click"), 1);
  // PlaySound starts the clip again although it is still sounding, which gives a second trace
  // line.
  player->PlaySound("Click");
  EXPECT_EQ(Plays("Sounds/Click"), 2);
  h.Steps(4, kDt);  // the half-second clip has ended
  player->PlaySoundNoInterrupt("Click");
  EXPECT_EQ(Plays("Sounds/Click"), 3);
  // animation events reach the same player by name
  EXPECT_EQ(
      h.Reg().Invoke(*h.Find("Player"), "SoundAnimationEvents.PlaySound", std::string("Click")), 1);
  EXPECT_EQ(Plays("Sounds/Click"), 4);
}

TEST_F(SoundFixture, VariantsArePickedEvenlyAndTheNamedNodesOwnSourceNeverPlays) {
  std::map<std::string, int> picks;
  // Each variant is expected about 200 times in 600 picks. The spread is about 11.5, so the limits
  // of 150 and 250 lie more than four spreads away and chance hardly ever breaks them.
  for (int i = 0; i < 600; ++i) player->PlaySound("Variants");
  for (const auto& line : PlayLines()) ++picks[line];
  EXPECT_EQ(picks.count("Sounds/Variants"), 0u);
  for (const char* v : {"Sounds/Variants/A", "Sounds/Variants/B", "Sounds/Variants/C"}) {
    EXPECT_GT(picks[v], 150) << v;
    EXPECT_LT(picks[v], 250) << v;
  }
}

TEST_F(SoundFixture, NoInterruptAsksOnlyTheVariantJustPicked) {
  // No frame is stepped, so a variant once started keeps sounding and a later pick of it does
  // nothing. That one of the three is never picked in 40 calls has a chance of about 3 * (2/3)^40,
  // less than one in a million.
  for (int i = 0; i < 40; ++i) player->PlaySoundNoInterrupt("Variants");
  // each variant starts once, though another one already sounds
  auto lines = PlayLines();
  // The order in which the variants were first picked is random, so the lines are sorted before
  // comparing.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"Sounds/Variants/A", "Sounds/Variants/B",
                                             "Sounds/Variants/C"}));
}

TEST_F(SoundFixture, SoundsThatCannotBeFoundAreLoggedAndPlayNothing) {
  struct Case {
    const char* name;
    const char* error;
  };
  // The lookup takes direct children of the root by their whole name, so neither a variant's name
  // nor a path finds one. For Mute the message names both the child that was picked and the sound
  // that was asked for.
  const Case cases[] = {
      {"Midi", "PlaySound: can't find child by name: Midi"},
      {"A", "PlaySound: can't find child by name: A"},  // a variant is not a sound of its own
      {"Variants/A", "PlaySound: can't find child by name: Variants/A"},
      {"Silent", "PlaySound: node Silent doesn't have an audio source when playing Silent"},
      {"Mute", "PlaySound: node Take1 doesn't have an audio source when playing Mute"},
  };
  for (const Case& c : cases) {
    // Leaves only this case's messages, so that the list below can be compared exactly.
    h.Log().ClearCaptured();
    player->PlaySound(c.name);
    player->PlaySoundNoInterrupt(c.name);
    // Two equal errors, one from each call: both ways of playing report a failed lookup in the
    // same words.
    EXPECT_EQ(h.Errors(), (std::vector<std::string>{c.error, c.error}));
  }
  EXPECT_TRUE(PlayLines().empty());
}

TEST_F(SoundFixture, ASequencePassesOverAMissingEntryAndEndsOneFrameLater) {
  player->PlaySequence(h.Find("Voices"), {"12", "Midi"});
  // The missing name is reported during the call, before its turn comes, and the first entry
  // already sounds.
  EXPECT_EQ(h.Errors(), (std::vector<std::string>{"PlaySound: can't find child by name: Midi"}));
  EXPECT_EQ(PlayLines(), (std::vector<std::string>{"Voices/12"}));
  AudioSource* twelve = Source("Voices/12");
  int frames = 0;
  while (twelve->IsPlaying() && frames < 100) {
    EXPECT_EQ(player->RunningSequenceCount(), 1u);
    h.Step(kDt);
    ++frames;
  }
  // the frame in which "12" stopped stepped onto the missing entry; then past the end; then gone
  EXPECT_EQ(player->RunningSequenceCount(), 1u);
  h.Step(kDt);
  EXPECT_EQ(player->RunningSequenceCount(), 1u);
  h.Step(kDt);
  EXPECT_EQ(player->RunningSequenceCount(), 0u);
  EXPECT_EQ(h.Errors().size(), 1u) << "a missing entry is passed over silently";

  // An empty sequence still counts as running until the next frame removes it, and it plays
  // nothing.
  player->PlaySequence(h.Find("Voices"), {});
  EXPECT_EQ(player->RunningSequenceCount(), 1u);
  h.Step(kDt);
  EXPECT_EQ(player->RunningSequenceCount(), 0u);
  EXPECT_EQ(PlayLines().size(), 1u);
}

TEST_F(SoundFixture, SequencesStartedTogetherPlayEachInItsOrder) {
  Object* voices = h.Find("Voices");
  player->PlaySequence(voices, {"12", "1"});
  player->PlaySequence(voices, {"6", "GoodMorning"});
  // Both first entries start inside the calls, so two sequences can sound at the same time.
  EXPECT_EQ(PlayLines(), (std::vector<std::string>{"Voices/12", "Voices/6"}));
  // Eight frames make one second, enough for the half-second clip of "6" to end and for both
  // second entries to start.
  h.Steps(8, kDt);
  EXPECT_EQ(PlayLines(),
            (std::vector<std::string>{"Voices/12", "Voices/6", "Voices/1", "Voices/GoodMorning"}));
  EXPECT_EQ(PlayLines().size(), 4u);
}

TEST_F(SoundFixture, StopAllSequencesStopsTheSoundingEntryAndForgetsTheRest) {
  Object* voices = h.Find("Voices");
  player->PlaySequence(voices, {"12", "6", "GoodMorning"});
  while (Plays("Voices/6") == 0) h.Step(kDt);
  ASSERT_TRUE(Source("Voices/6")->IsPlaying());
  // Takes effect at once: the checks below run without a frame in between.
  player->StopAllSequences();
  EXPECT_FALSE(Source("Voices/6")->IsPlaying());
  EXPECT_EQ(Count("trace audio stop Voices/6"), 1);
  EXPECT_EQ(player->RunningSequenceCount(), 0u);
  // 1.25 s is more than the rest of "6" could have lasted, so a sequence that was still alive
  // would have reached its last entry.
  h.Steps(10, kDt);
  EXPECT_EQ(Plays("Voices/GoodMorning"), 0);
}

}  // namespace
}  // namespace cj
