// SPDX-License-Identifier: MIT
// Spoken times: every time of the day can be said in every language, in clock words and as the
// digital reading, from recordings that are there; the pieces follow each other without an
// audible gap, what is said is shown and traced, and the parents' choice picks the wording.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "clock/simple_time.hpp"
#include "clock/time_phrases.hpp"
#include "clock/time_voice_player.hpp"
#include "runtime/audio/audio_source.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/localization.hpp"
#include "scene_harness.hpp"

namespace cj {
namespace {

// Silence make-voices.sh keeps at the start and end of every recording (its kAirStart and
// kAirEnd); with the time between two pieces it makes the gap a listener hears.
constexpr double kAirBetweenPieces = 0.01 + 0.03;
// Taking off the 0.04 s of recorded silence leaves 0.04 s between two pieces. At 60 steps a second
// that is two whole frames (0.033 + 0.04 = 0.073), while a third frame (0.05 + 0.04 = 0.09) fails.
constexpr double kLongestGap = 0.080;

TEST(SpokenTimeTest, EveryTimeOfTheDayHasAllItsPiecesInEveryLanguage) {
  SceneHarness s;
  s.H.LoadScene("GameCuckoo");
  auto* voice = s.H.Get<TimeVoicePlayer>("Clock/Cuckoo");
  ASSERT_NE(voice, nullptr);
  const TimePhrases& phrases = voice->Phrases();
  const auto& languages = s.H.Rt().Service<Localization>().KnownLanguages();
  ASSERT_EQ(languages.size(), 8u);
  const std::filesystem::path root = Assets::DefaultRoot();
  for (const std::string& language : languages) {
    // the scene builds the current language's voices only
    s.H.Rt().Service<Localization>().SetCurrentLanguage(language);
    Object* folder = s.H.Find("Voices/" + language);
    ASSERT_NE(folder, nullptr) << language;
    int missing = 0;
    for (int hour = 0; hour < 24; ++hour)
      for (int minute = 0; minute < 60; ++minute) {
        std::vector<std::string> pieces = TimePhrases::PieceNames(hour, minute);
        for (const std::string& piece : phrases.SayClock(language, hour, minute).pieces)
          pieces.push_back(piece);
        for (const std::string& piece : pieces) {
          const bool text = piece.rfind("Clock", 0) == 0 || phrases.Text(language, piece);
          const bool node =
              folder->FindChild(piece) && folder->FindChild(piece)->GetComponent<AudioSource>();
          const bool file = std::filesystem::exists(root / "voices" / language / (piece + ".ogg"));
          if (!(text && node && file) && missing++ < 3)
            ADD_FAILURE() << language << " " << hour << ":" << minute << " " << piece
                          << (text ? "" : " no text") << (node ? "" : " no sound node")
                          << (file ? "" : " no recording");
        }
      }
  }
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST(SpokenTimeTest, PiecesPlayBackToBackAndTheCaptionShowsWhileTheyPlay) {
  struct Case {
    int hour, minute;
    std::vector<std::string> pieces;  // empty: the words one by one, which differ by language
  };
  const Case cases[] = {
      {12, 0, {"Clock12_00"}}, {1, 5, {"Clock1_05"}}, {3, 30, {"Clock3_30"}}, {11, 59, {}}};
  SceneHarness s;
  s.H.LoadScene("GameCuckoo");
  s.H.Steps(2);
  auto* voice = s.H.Get<TimeVoicePlayer>("Clock/Cuckoo");
  Object* caption = s.H.Find("SpokenTime");
  ASSERT_TRUE(voice && caption);
  const double dt = 1.0 / 60;
  for (const std::string& language : s.H.Rt().Service<Localization>().KnownLanguages()) {
    s.H.Rt().Service<Localization>().SetCurrentLanguage(language);
    for (const Case& c : cases) {
      const std::vector<std::string> pieces =
          voice->Phrases().SayClock(language, c.hour, c.minute).pieces;
      if (c.pieces.empty()) {
        ASSERT_GT(pieces.size(), 1u) << language;
      } else {
        ASSERT_EQ(pieces, c.pieces) << language;
      }
      std::vector<AudioSource*> sources;
      for (const std::string& piece : pieces)
        sources.push_back(
            s.H.Find("Voices/" + language + "/" + piece)->GetComponent<AudioSource>());
      voice->SayTime(SimpleTime(c.hour, c.minute));
      const std::string said = s.H.Get<TextRenderer>("SpokenTime")->GetText();
      std::vector<double> started(sources.size(), -1), ended(sources.size(), -1);
      double t = 0;
      bool shownThroughout = true;
      for (int frame = 0; frame < 60 * 6; ++frame, t += dt) {
        bool anyPlaying = false;
        for (size_t i = 0; i < sources.size(); ++i) {
          const bool playing = sources[i]->IsPlaying();
          anyPlaying |= playing;
          if (playing && started[i] < 0) started[i] = t;
          if (!playing && started[i] >= 0 && ended[i] < 0) ended[i] = t;
        }
        if (anyPlaying && !caption->ActiveSelf()) shownThroughout = false;
        s.H.Step();
      }
      std::cout << language << " " << SimpleTime(c.hour, c.minute).ToString() << " \"" << said
                << "\":";
      for (size_t i = 0; i < sources.size(); ++i) {
        ASSERT_GE(started[i], 0) << language << " " << pieces[i] << " never played";
        std::cout << " " << pieces[i] << " " << sources[i]->ClipLength() << " s";
        if (i > 0) {
          EXPECT_LE(started[i] - ended[i - 1] + kAirBetweenPieces, kLongestGap)
              << language << " " << pieces[i];
        }
      }
      std::cout << "\n";
      EXPECT_FALSE(said.empty());
      EXPECT_TRUE(shownThroughout) << language << " " << said;
      EXPECT_FALSE(caption->ActiveSelf()) << "the caption goes after the voice";
    }
  }
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST(SpokenTimeTest, WithTheVoiceAtNothingTheCaptionStillShowsForAsLongAsTheTimeTakes) {
  SceneHarness s;
  s.H.Rt().Prefs().SetInt("VoiceVolume", 0);
  s.H.LoadScene("GameCuckoo");
  s.H.Steps(2);
  auto* voice = s.H.Get<TimeVoicePlayer>("Clock/Cuckoo");
  ASSERT_NE(voice, nullptr);
  AudioSource* phrase = s.H.Find("Voices/EnglishUS/Clock3_30")->GetComponent<AudioSource>();
  voice->SayTime(SimpleTime(3, 30));
  EXPECT_TRUE(s.H.Find("SpokenTime")->ActiveSelf());
  EXPECT_EQ(s.H.Get<TextRenderer>("SpokenTime")->GetText(), "half past three");
  const float seconds = std::max(phrase->ClipLength(), voice->MinCaptionTime);
  s.H.Steps(static_cast<int>(seconds * 60) - 6);
  EXPECT_TRUE(s.H.Find("SpokenTime")->ActiveSelf())
      << "silent, but the words show as long as they take";
  s.H.Steps(30);
  EXPECT_FALSE(s.H.Find("SpokenTime")->ActiveSelf());
}

TEST(SpokenTimeTest, TheParentsChoosePlainClockWordsOrTheDigitalReadingAndEveryTimeSaidIsTraced) {
  struct Case {
    const char* stored;  // the preference TimeWords; null: none
    const char* caption;
    std::vector<std::string> played;
  };
  const Case cases[] = {
      {nullptr, "quarter to four", {"Clock3_45"}},
      {"Clock", "quarter to four", {"Clock3_45"}},
      {"Digital", "three forty-five", {"Hour3", "Minute45"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
    SceneHarness s;
    if (c.stored) s.H.Rt().Prefs().SetString("TimeWords", c.stored);
    s.H.LoadScene("GameCuckoo");
    s.H.Steps(2);
    s.H.Rt().Trace().ClearLines();
    s.H.Get<TimeVoicePlayer>("Clock/Cuckoo")->SayTime(SimpleTime(3, 45));
    EXPECT_EQ(s.H.Get<TextRenderer>("SpokenTime")->GetText(), c.caption);
    EXPECT_EQ(s.CountTrace(std::string("trace speech EnglishUS 3:45 \"") + c.caption + "\""), 1);
    s.H.Steps(240);  // long enough for every piece to start
    for (const std::string& piece : c.played)
      EXPECT_TRUE(s.H.TraceContains("trace audio play Voices/EnglishUS/" + piece)) << piece;
    EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
  }
}

TEST(SpokenTimeTest, APhraseTableThatIsNotOneIsRefused) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {{"{", "t.json: not valid JSON"},
                        {"[]", "t.json: no \"languages\" object"},
                        {R"({"languages": {"French": 3}})",
                         "t.json: French: no \"digital\" object of recording names to texts"},
                        {R"({"languages": {"French": {"digital": {"Hour1": 1}}}})",
                         "t.json: French/Hour1: the text is not a string"},
                        {R"({"languages": {"French": {"digital": {}, "clock": {"rules": []}}}})",
                         "t.json: French/clock: \"rules\" is not a list of rules"}};
  for (const Case& c : cases) {
    Harness h;
    TimePhrases phrases;
    ASSERT_TRUE(phrases.LoadFromText(R"({"languages": {"German": {"digital": {"3": "drei Uhr"}}}})",
                                     "t.json", h.Rt().Log()));
    EXPECT_FALSE(phrases.LoadFromText(c.text, "t.json", h.Rt().Log()));
    EXPECT_TRUE(h.LogContains(c.message)) << c.text;
    EXPECT_EQ(phrases.Caption("German", {"3"}), "drei Uhr")
        << "a refused table leaves the one before";
  }
}

// A language without recordings (after a damaged localization.json, none has any) still shows
// the time; the missing folder is said once, not at every time told.
TEST(SpokenTimeTest, ALanguageWithoutRecordingsIsSaidOnceAndStillShown) {
  SceneHarness s;
  s.H.LoadScene("GameCuckoo");
  s.H.Steps(2);
  auto* voice = s.H.Get<TimeVoicePlayer>("Clock/Cuckoo");
  ASSERT_NE(voice, nullptr);
  const std::string language = s.H.Rt().Service<Localization>().CurrentLanguage();
  s.H.Rt().Destroy(s.H.Find("Voices/" + language));
  s.H.Steps(1);
  s.H.Log().ClearCaptured();
  for (int minute = 0; minute < 3; ++minute) {
    voice->SayTime(SimpleTime(3, minute * 5));
    s.H.Steps(2);
  }
  EXPECT_EQ(s.H.Errors(), (std::vector<std::string>{"SayTime: no voice folder for the language \"" +
                                                    language + "\" under Voices"}));
  EXPECT_FALSE(s.H.Get<TextRenderer>("SpokenTime")->Text.empty()) << "the time is still shown";
}

}  // namespace
}  // namespace cj
