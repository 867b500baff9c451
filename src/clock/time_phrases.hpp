#pragma once
// How each language says a time on a digital reading ("three thirty", "drei Uhr dreißig"): the
// recordings that make it up, played back to back, and the text of each. A full hour is the
// hour voice alone ("3"); any other time is the hour in the form that starts a time ("Hour3")
// followed by the minutes in the form that follows an hour ("Minute30"). The table is data
// (voices/time_phrases.json), one object per language mapping recording names to texts.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cj {

class Log;

class TimePhrases {
 public:
  static constexpr const char* kFile = "voices/time_phrases.json";

  // The recordings for a time: `hour` of the dial or of the day (0 and 12 are both twelve),
  // `minute` 0 to 59.
  static std::vector<std::string> PieceNames(int hour, int minute);

  // Replaces the table; false (logged, naming `label`) when the text is not such a table.
  bool LoadFromText(const std::string& jsonText, const std::string& label, Log& log);
  std::vector<std::string> Languages() const;
  // The text of one recording, none where the table lacks it.
  std::optional<std::string> Text(const std::string& language, const std::string& piece) const;
  // The texts of `pieces` joined by spaces; a piece without text is left out.
  std::string Caption(const std::string& language, const std::vector<std::string>& pieces) const;

 private:
  std::map<std::string, std::map<std::string, std::string>> _texts;  // language -> piece -> text
};

}  // namespace cj
