// Spoken times: every time of the day can be said in every language from recordings that are
// there, the pieces follow each other without an audible gap, and what is said is shown.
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

// Walks all 1440 times of the day through PieceNames and looks each piece up in three places: the
// phrase table, the scene's sound nodes and the recordings on disk.
TEST(SpokenTimeTest, EveryTimeOfTheDayHasAllItsPiecesInEveryLanguage) {
  SceneHarness s;
  s.H.LoadScene("GameCuckoo");
  auto* voice = s.H.Get<TimeVoicePlayer>("Clock/Cuckoo");
  ASSERT_NE(voice, nullptr);
  const TimePhrases& phrases = voice->Phrases();
  const auto& languages = s.H.Rt().Service<Localization>().KnownLanguages();
  // Pins the count, since with an empty list the loop below would check nothing and still pass. A
  // new language has to change this number.
  ASSERT_EQ(languages.size(), 8u);
  const std::filesystem::path root = Assets::DefaultRoot();
  for (const std::string& language : languages) {
    Object* folder = s.H.Find("Voices/" + language);
    ASSERT_NE(folder, nullptr) << language;
    // Counted per language. A piece such as Minute30 can come up at many hours, so only the first
    // three faults are printed and one lost recording doesn't flood the log.
    int missing = 0;
    for (int hour = 0; hour < 24; ++hour)
      for (int minute = 0; minute < 60; ++minute)
        for (const std::string& piece : TimePhrases::PieceNames(hour, minute)) {
          const bool text = phrases.Text(language, piece).has_value();
          const bool node =
              folder->FindChild(piece) && folder->FindChild(piece)->GetComponent<AudioSource>();
          const bool file = std::filesystem::exists(root / "voices" / language / (piece + ".ogg"));
          if (!(text && node && file) && missing++ < 3)
            ADD_FAILURE() << language << " " << hour << ":" << minute << " " << piece
                          << (text ? "" : " no text") << (node ? "" : " no sound node")
                          << (file ? "" : " no recording");
        }
  }
  // front() is safe on an empty list here, because gtest evaluates the streamed message only when
  // the expectation fails.
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

// Samples IsPlaying of the expected sources before each step, notes the first frame each one is
// heard and the first it is silent again, and compares neighbouring pieces.
TEST(SpokenTimeTest, PiecesPlayBackToBackAndTheCaptionShowsWhileTheyPlay) {
  struct Case {
    int hour, minute;
    std::vector<std::string> pieces;
  };
  // 12:00 is a single piece and so has no gap to measure; the others are an hour followed by a
  // minute.
  const Case cases[] = {{12, 0, {"12"}},
                        {1, 5, {"Hour1", "Minute5"}},
                        {3, 30, {"Hour3", "Minute30"}},
                        {11, 59, {"Hour11", "Minute59"}}};
  SceneHarness s;
  s.H.LoadScene("GameCuckoo");
  s.H.Steps(2);
  auto* voice = s.H.Get<TimeVoicePlayer>("Clock/Cuckoo");
  Object* caption = s.H.Find("SpokenTime");
  ASSERT_TRUE(voice && caption);
  // The test keeps its own clock with this value, so the measured times hold only while a plain
  // Step() also advances 1/60 s.
  const double dt = 1.0 / 60;
  for (const std::string& language : s.H.Rt().Service<Localization>().KnownLanguages()) {
    s.H.Rt().Service<Localization>().SetCurrentLanguage(language);
    for (const Case& c : cases) {
      ASSERT_EQ(TimePhrases::PieceNames(c.hour, c.minute), c.pieces);
      // Kept in speaking order: index i means the same piece in sources, started, ended and
      // c.pieces.
      std::vector<AudioSource*> sources;
      for (const std::string& piece : c.pieces)
        sources.push_back(
            s.H.Find("Voices/" + language + "/" + piece)->GetComponent<AudioSource>());
      voice->SayTime(SimpleTime(c.hour, c.minute));
      // Read before any step, so SayTime itself has to set the caption.
      const std::string said = s.H.Get<TextRenderer>("SpokenTime")->GetText();
      // -1 stands for "not yet", because 0 is a real time: a piece already playing after SayTime
      // starts at t = 0.
      std::vector<double> started(sources.size(), -1), ended(sources.size(), -1);
      double t = 0;
      bool shownThroughout = true;
      // Runs the full six seconds even when the voice ends early, which gives the caption time to
      // go before it is checked below.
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
        ASSERT_GE(started[i], 0) << language << " " << c.pieces[i] << " never played";
        std::cout << " " << c.pieces[i] << " " << sources[i]->ClipLength() << " s";
        if (i > 0) {
          // If the piece before never stopped, its end is still -1 and the gap comes out above one
          // second, so that fails here too.
          EXPECT_LE(started[i] - ended[i - 1] + kAirBetweenPieces, kLongestGap)
              << language << " " << c.pieces[i];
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
  // Set before the scene loads, so that its components find the volume at nothing from their
  // start.
  s.H.Rt().Prefs().SetInt("VoiceVolume", 0);
  s.H.LoadScene("GameCuckoo");
  s.H.Steps(2);
  auto* voice = s.H.Get<TimeVoicePlayer>("Clock/Cuckoo");
  ASSERT_NE(voice, nullptr);
  AudioSource* hour = s.H.Find("Voices/EnglishUS/Hour3")->GetComponent<AudioSource>();
  AudioSource* minute = s.H.Find("Voices/EnglishUS/Minute30")->GetComponent<AudioSource>();
  voice->SayTime(SimpleTime(3, 30));
  EXPECT_TRUE(s.H.Find("SpokenTime")->ActiveSelf());
  EXPECT_EQ(s.H.Get<TextRenderer>("SpokenTime")->GetText(), "three thirty");
  // The caption is expected to last as long as both clips together, but no less than
  // MinCaptionTime: clips of 0.6 s and 0.7 s with a minimum of 2 s would give 2 s.
  const float seconds = std::max(hour->ClipLength() + minute->ClipLength(), voice->MinCaptionTime);
  // Stops six frames short of the end. The 30 steps further down then land 24 frames, 0.4 s, past
  // it, so neither check depends on the exact frame.
  s.H.Steps(static_cast<int>(seconds * 60) - 6);
  EXPECT_TRUE(s.H.Find("SpokenTime")->ActiveSelf())
      << "silent, but the words show as long as they take";
  s.H.Steps(30);
  EXPECT_FALSE(s.H.Find("SpokenTime")->ActiveSelf());
}

TEST(SpokenTimeTest, APhraseTableThatIsNotOneIsRefused) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {{"{", "t.json: not valid JSON"},
                        {"[]", "t.json: no \"languages\" object"},
                        {R"({"languages": {"French": 3}})",
                         "t.json: French: not an object of recording names to texts"},
                        {R"({"languages": {"French": {"Hour1": 1}}})",
                         "t.json: French/Hour1: the text is not a string"}};
  for (const Case& c : cases) {
    // A new harness for each case, so that LogContains can't find the message of an earlier one.
    Harness h;
    TimePhrases phrases;
    ASSERT_TRUE(phrases.LoadFromText(R"({"languages": {"German": {"3": "drei Uhr"}}})", "t.json",
                                     h.Rt().Log()));
    EXPECT_FALSE(phrases.LoadFromText(c.text, "t.json", h.Rt().Log()));
    EXPECT_TRUE(h.LogContains(c.message)) << c.text;
    // The refused tables hold no German at all, so this text can only come from the first load.
    EXPECT_EQ(phrases.Caption("German", {"3"}), "drei Uhr")
        << "a refused table leaves the one before";
  }
}

}  // namespace
}  // namespace cj
