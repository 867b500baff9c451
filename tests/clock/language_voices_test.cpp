// SPDX-License-Identifier: MIT
// The current language's voices built from its prefab, and what a change of language to a
// language without good voices leaves.
#include "clock/language_voices.hpp"

#include <gtest/gtest.h>

#include "clock/hour_voice_player.hpp"
#include "clock_test_scene.hpp"

namespace cj {
namespace {

TEST(LanguageVoicesTest, NamesItsLanguageByThePrefabsFileName) {
  EXPECT_EQ(LanguageVoices::LanguageOf({"prefabs/voices/German.prefab.json"}), "German");
  EXPECT_EQ(LanguageVoices::LanguageOf({"Polish.prefab.json"}), "Polish");
}

TEST(LanguageVoicesTest, ALanguageWhoseVoicesFailIsSilentAndTheNextOneSpeaks) {
  ClockHarness ch;
  // French's prefab names a component that does not exist, German's is not there, and Spanish
  // has none in the list
  ch.LoadClock({.after = R"(, {"name": "Voices", "components": [{"type": "LanguageVoices",
      "Prefabs": ["prefabs/voices/EnglishUS.prefab.json", "prefabs/voices/French.prefab.json",
                  "prefabs/voices/German.prefab.json"]}]},
      {"name": "Voice", "components": [{"type": "HourVoicePlayer", "HourTrigger": "@Clock/HourHand",
        "VoiceRoot": "@Clock/Voices", "SoundPlayer": "@Clock/Player"}]})"});
  ASSERT_TRUE(ch.H.Errors().empty()) << ch.H.Errors().front();
  Object* voices = ch.H.Find("Clock/Voices");
  auto& table = ch.H.Rt().Service<Localization>();
  ASSERT_TRUE(
      table.LoadFromText(R"({"EnglishUS": {}, "French": {}, "German": {}, "Spanish": {}})"));
  const std::pair<const char*, const char*> cases[] = {
      {"French", "prefabs/voices/French.prefab.json"},
      {"German", "prefabs/voices/German.prefab.json"},
      {"Spanish", "no voices for the language Spanish"}};
  for (const auto& [language, error] : cases) {
    const size_t errors = ch.H.Errors().size();
    table.SetCurrentLanguage(language);
    ASSERT_EQ(ch.H.Errors().size(), errors + 1) << language;
    EXPECT_NE(ch.H.Errors().back().find(error), std::string::npos) << ch.H.Errors().back();
    EXPECT_EQ(voices->ChildCount(), 0u) << language << ": nothing half-built is left";
    ch.H.Step();
  }
  table.SetCurrentLanguage("EnglishUS");
  ASSERT_EQ(voices->ChildCount(), 1u);
  ch.H.Step();
  ch.H.Get<HourVoicePlayer>("Clock/Voice")->PlayVoice(12);
  ch.H.Step();
  EXPECT_EQ(ch.CountTrace("trace audio play Clock/Voices/EnglishUS/12"), 1);
}

}  // namespace
}  // namespace cj
