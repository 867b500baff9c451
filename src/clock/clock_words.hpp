// SPDX-License-Identifier: MIT
#pragma once
// How one language reads an analogue clock ("quarter to four", "fünf vor halb vier", "без
// десяти четыре"), from rules that are data: the first rule whose minutes hold the time says it,
// as a list of words, each either a fixed word ("half past") or the entry of a form (a list of
// twelve hours or twenty-nine counts in one grammatical case) for a value of the time: the hour,
// the next hour, the minutes past, the minutes to, or the minutes to and past the half hour.
// Every word is one recording; a ninth language is one more object in the table.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace cj {

class ClockWords {
 public:
  // One spoken word or group of words, and the recording that says it.
  struct Word {
    std::string recording;  // "ClockHalfPast", "ClockHour3"
    std::string text;       // "half past", "three"
    bool operator==(const Word&) const = default;
  };

  // Reads one language's "clock" object; none, with `error` saying what is wrong, when a rule
  // names a word or form that is not there, a form has no entry for a value a rule needs, or a
  // minute of the hour has no rule.
  static std::optional<ClockWords> FromJson(const nlohmann::json& clock, std::string& error);

  // The words for `hour` (of the dial or of the day; 0 and 12 are both twelve) and `minute`.
  std::vector<Word> Say(int hour, int minute) const;
  // Every word a time can use, each recording once, in the order of the table.
  std::vector<Word> AllWords() const;

  // The recording of a time on the five-minute marks said as one phrase: "Clock3_05".
  static std::string WholeRecording(int hour, int minute);
  // The texts of `words` joined by spaces.
  static std::string Caption(const std::vector<Word>& words);

 private:
  // The values of a time that a form can be read at.
  enum class Value { Hour, Next, Past, To, ToHalf, PastHalf };
  struct Token {
    std::string name;            // a word's key or a form's name
    std::optional<Value> value;  // set for a form
  };
  struct Rule {
    int first = 0, last = 0, step = 1;
    std::vector<Token> say;
    bool Holds(int minute) const;
  };
  struct Form {
    std::string name;
    std::vector<std::string> entries;  // the entry for 1 first
  };

  static int ValueAt(Value value, int dialHour, int minute);
  const Form* FindForm(const std::string& name) const;
  const std::string* FindWord(const std::string& name) const;

  std::vector<Form> _forms;
  std::vector<std::pair<std::string, std::string>> _words;  // key, text
  std::vector<Rule> _rules;
};

}  // namespace cj
