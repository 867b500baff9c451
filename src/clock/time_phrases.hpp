// SPDX-License-Identifier: MIT
#pragma once
// How each language says a time, in one of two ways: in clock words ("quarter past three",
// "halb vier"), the way an analogue clock is read, or as the digital reading ("three fifteen").
// Either way a time is a list of recordings played back to back, and a caption of their texts.
// The table is data (voices/time_phrases.json): per language a "digital" object of recording
// names to texts and a "clock" object of rules (ClockWords).
//
// Digital: a full hour is the hour voice alone ("3"); any other time is the hour in the form that
// starts a time ("Hour3") followed by the minutes in the form that follows an hour ("Minute30").
// Clock words: a time on the five-minute marks is one recording of the whole phrase
// ("Clock3_30"), so that it sounds as one phrase; any other time is its words one by one.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "clock/clock_words.hpp"

namespace cj {

class Log;

class TimePhrases {
 public:
  static constexpr const char* kFile = "voices/time_phrases.json";

  // What is said for one time.
  struct Spoken {
    std::vector<std::string> pieces;  // recordings, in order
    std::string caption;              // the words as they are shown
  };

  // True for the recordings of spoken times ("Clock3_30", "Hour3", "Minute30"): hundreds a
  // language, so each is read when a time needs it rather than with the scene.
  static bool IsTimePiece(const std::string& recording);

  // The digital reading's recordings for a time: `hour` of the dial or of the day (0 and 12 are
  // both twelve), `minute` 0 to 59.
  static std::vector<std::string> PieceNames(int hour, int minute);

  // Replaces the table; false (logged, naming `label`) when the text is not such a table.
  bool LoadFromText(const std::string& jsonText, const std::string& label, Log& log);
  std::vector<std::string> Languages() const;
  // The text of one recording of the digital reading, none where the table lacks it.
  std::optional<std::string> Text(const std::string& language, const std::string& piece) const;
  // The texts of `pieces` joined by spaces; a piece without text is left out.
  std::string Caption(const std::string& language, const std::vector<std::string>& pieces) const;

  Spoken SayDigital(const std::string& language, int hour, int minute) const;
  // Empty where the language has no clock words.
  Spoken SayClock(const std::string& language, int hour, int minute) const;

  // Every recording a language's times need, named, with its text: the digital pieces, the clock
  // words and the 144 whole phrases of the five-minute marks.
  std::vector<std::pair<std::string, std::string>> Recordings(const std::string& language) const;
  // The recordings that never end what is said: every time of the day that plays one, in clock
  // words or as the digital reading, plays another after it. They are recorded as the start of
  // a longer phrase, so that their pitch runs on into the next piece.
  std::set<std::string> Continued(const std::string& language) const;

 private:
  struct Language {
    std::map<std::string, std::string> digital;  // recording -> text
    std::optional<ClockWords> clock;
  };
  std::map<std::string, Language> _languages;
};

}  // namespace cj
