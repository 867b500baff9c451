// SPDX-License-Identifier: MIT
// Hour voices: the recordings for each hour, the language's folder, and the cuckoo kept in.
#include "clock/hour_voice_player.hpp"

#include <gtest/gtest.h>

#include "clock_test_scene.hpp"
#include "runtime/audio/audio_source.hpp"
#include "sound/sound_player.hpp"

namespace cj {
namespace {

using Names = std::vector<std::string>;

// Hours fold onto twelve, so 0 and 12 both begin with "12" and 13 gives just "1". Of the hours
// listed, 0, 6, 12 and 18 add a second name, which is all that tells midnight from noon. The order
// in the list counts, as the vectors are compared element by element.
TEST(HourVoicePlayerTest, GreetingsAtSixTwelveEighteenAndMidnight) {
  const std::pair<int, Names> cases[] = {{0, {"12", "Minuit"}},
                                         {6, {"6", "GoodMorning"}},
                                         {12, {"12", "Midi"}},
                                         {18, {"6", "GoodNight"}},
                                         {1, {"1"}},
                                         {13, {"1"}},
                                         {11, {"11"}},
                                         {23, {"11"}},
                                         {5, {"5"}},
                                         {17, {"5"}}};
  for (const auto& [hour, names] : cases)
    EXPECT_EQ(HourVoicePlayer::VoiceNames(hour), names) << hour;
}

// Two language folders with deliberately uneven contents: French has no Minuit, so a test that
// plays hour 0 has to stay in English.
struct VoiceFixture : ::testing::Test {
  ClockHarness ch;
  void SetUp() override {
    auto node = [](const std::string& name, const char* clip) {
      // left unread at load, as the game's voices are: the player reads its language's
      return R"({"name": ")" + name +
             R"(", "components": [{"type": "AudioSource", "Preload": false, "Clip": "sounds/clocktest/)" +
             clip + R"("}]})";
    };
    std::string english = node("12", "voice_short.ogg") + "," + node("Minuit", "voice_short.ogg") +
                          "," + node("Midi", "voice_short.ogg");
    std::string french = node("12", "voice_short.ogg") + "," + node("Midi", "voice_short.ogg");
    // The fragment opens with a comma because it continues a JSON list begun elsewhere; the paths
    // used below show that its objects end up under Clock.
    ch.LoadClock(
        {.after = R"(, {"name": "Voices", "children": [{"name": "EnglishUS", "children": [)" +
                  english + R"(]}, {"name": "French", "children": [)" + french + R"(]}]},
      {"name": "Voice", "components": [{"type": "HourVoicePlayer", "HourTrigger": "@Clock/HourHand",
        "VoiceRoot": "@Clock/Voices", "SoundPlayer": "@Clock/Player"}]})"});
    // A fatal failure in SetUp keeps the test body from running, and front() is evaluated only
    // when the list is not empty.
    ASSERT_TRUE(ch.H.Errors().empty()) << ch.H.Errors().front();
  }
  HourVoicePlayer& Voice() { return *ch.H.Get<HourVoicePlayer>("Clock/Voice"); }
  Localization& Languages() { return ch.H.Rt().Service<Localization>(); }
  bool Loaded(const std::string& path) {
    return ch.H.Get<AudioSource>("Clock/Voices/" + path)->ClipLoaded();
  }
  int Says(const std::string& path) {
    return ch.CountTrace("trace audio play Clock/Voices/" + path);
  }
};

TEST_F(VoiceFixture, SpeaksFromTheCurrentLanguagesFolder) {
  ASSERT_EQ(Languages().CurrentLanguage(), "EnglishUS");
  Voice().PlayVoice(0);
  // Checked before any frame is stepped: the first recording has to start inside PlayVoice itself.
  // The second follows within the next three steps, 0.375 s of game time.
  EXPECT_EQ(Says("EnglishUS/12"), 1);
  ch.H.Steps(3, 0.125f);
  EXPECT_EQ(Says("EnglishUS/Minuit"), 1);

  Languages().SetCurrentLanguage("French");
  Voice().PlayVoice(12);
  EXPECT_EQ(Says("French/12"), 1);
  ch.H.Steps(3, 0.125f);
  EXPECT_EQ(Says("French/Midi"), 1);
  EXPECT_TRUE(ch.H.Errors().empty());
}

TEST_F(VoiceFixture, ReadsOnlyTheVoicesOfTheCurrentLanguage) {
  // Nothing has been played yet. The sources have Preload off, so being loaded here is the
  // player's work, and the language change alone must swap the two sets, without a frame in
  // between.
  EXPECT_TRUE(Loaded("EnglishUS/12") && Loaded("EnglishUS/Minuit"));
  EXPECT_FALSE(Loaded("French/12") || Loaded("French/Midi"));
  Languages().SetCurrentLanguage("French");
  EXPECT_TRUE(Loaded("French/12") && Loaded("French/Midi"));
  EXPECT_FALSE(Loaded("EnglishUS/12") || Loaded("EnglishUS/Minuit"));
}

TEST_F(VoiceFixture, ALanguageWithoutAFolderIsReportedAndSilent) {
  Languages().SetCurrentLanguage("German");
  ch.H.Log().ClearCaptured();
  Voice().PlayVoice(12);
  Voice().PlayVoice(1);  // said once, not at every hour
  EXPECT_EQ(ch.H.Errors(),
            (std::vector<std::string>{
                "PlayVoice: no voice folder for the language \"German\" under Clock/Voices"}));
  EXPECT_EQ(ch.H.Get<SoundPlayer>("Clock/Player")->RunningSequenceCount(), 0u);
  ch.H.Steps(3);
  EXPECT_FALSE(ch.H.TraceContains("trace audio play Clock/Voices"));
}

TEST_F(VoiceFixture, SayingTheHourRightAfterItBeganKeepsTheCuckooIn) {
  // The trigger's first call sends no cuckoo, so 11 is set first and the forward turn to 12 makes
  // the request.
  ch.Trigger().SetState(11, 3);
  ch.Trigger().SetState(12, 360);
  // Without this check the last expectation would also pass if the cuckoo had never been called.
  ASSERT_TRUE(ch.Cuckoo().IsTriggerPending("Need To Open"));
  Voice().PlayCurrentHourVoice();
  EXPECT_EQ(Says("EnglishUS/12"), 1);
  EXPECT_FALSE(ch.Cuckoo().IsTriggerPending("Need To Open"));
}

}  // namespace
}  // namespace cj
