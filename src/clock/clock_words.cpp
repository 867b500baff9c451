// SPDX-License-Identifier: MIT
#include "clock/clock_words.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

namespace cj {

namespace {

constexpr const char* kPrefix = "Clock";

int DialHour(int hour) {
  const int dial = ((hour % 12) + 12) % 12;
  return dial == 0 ? 12 : dial;
}

// Names become file names of recordings: letters and digits only.
bool IsPlainName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(),
                                      [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

bool ClockWords::Rule::Holds(int minute) const {
  return minute >= first && minute <= last && (minute - first) % step == 0;
}

int ClockWords::ValueAt(Value value, int dialHour, int minute) {
  switch (value) {
    case Value::Hour:
      return dialHour;
    case Value::Next:
      return dialHour % 12 + 1;
    case Value::Past:
      return minute;
    case Value::To:
      return 60 - minute;
    case Value::ToHalf:
      return 30 - minute;
    case Value::PastHalf:
      return minute - 30;
  }
  return 0;
}

const ClockWords::Form* ClockWords::FindForm(const std::string& name) const {
  for (const Form& form : _forms)
    if (form.name == name) return &form;
  return nullptr;
}

const std::string* ClockWords::FindWord(const std::string& name) const {
  for (const auto& [key, text] : _words)
    if (key == name) return &text;
  return nullptr;
}

std::optional<ClockWords> ClockWords::FromJson(const nlohmann::json& clock, std::string& error) {
  const auto fail = [&](const std::string& why) -> std::optional<ClockWords> {
    error = why;
    return std::nullopt;
  };
  if (!clock.is_object()) return fail("not an object");
  ClockWords words;

  const nlohmann::json& forms = clock.value("forms", nlohmann::json::object());
  if (!forms.is_object()) return fail("\"forms\" is not an object");
  for (const auto& [name, entries] : forms.items()) {
    if (!IsPlainName(name)) return fail("form \"" + name + "\": a name of letters and digits");
    if (!entries.is_array() || entries.empty())
      return fail("form " + name + ": not a list of texts");
    Form form{name, {}};
    for (const auto& entry : entries) {
      if (!entry.is_string()) return fail("form " + name + ": an entry is not a text");
      form.entries.push_back(entry.get<std::string>());
    }
    words._forms.push_back(std::move(form));
  }

  const nlohmann::json& fixed = clock.value("words", nlohmann::json::object());
  if (!fixed.is_object()) return fail("\"words\" is not an object");
  for (const auto& [key, text] : fixed.items()) {
    if (!IsPlainName(key)) return fail("word \"" + key + "\": a name of letters and digits");
    if (!text.is_string()) return fail("word " + key + ": the text is not a string");
    if (words.FindForm(key)) return fail("word " + key + ": also the name of a form");
    words._words.emplace_back(key, text.get<std::string>());
  }

  static const std::pair<const char*, Value> kValues[] = {
      {"hour", Value::Hour}, {"next", Value::Next},     {"past", Value::Past},
      {"to", Value::To},     {"toHalf", Value::ToHalf}, {"pastHalf", Value::PastHalf}};
  const nlohmann::json& rules = clock.value("rules", nlohmann::json::array());
  if (!rules.is_array() || rules.empty()) return fail("\"rules\" is not a list of rules");
  for (size_t index = 0; index < rules.size(); ++index) {
    const nlohmann::json& r = rules[index];
    const std::string where = fmt::format("rule {0}", index + 1);
    if (!r.is_object() || !r.contains("minutes") || !r.contains("say") || !r["say"].is_string())
      return fail(where + ": needs \"minutes\" and a \"say\" text");
    Rule rule;
    const nlohmann::json& minutes = r["minutes"];
    if (minutes.is_number_integer()) {
      rule.first = rule.last = minutes.get<int>();
    } else if (minutes.is_array() && minutes.size() == 2 && minutes[0].is_number_integer() &&
               minutes[1].is_number_integer()) {
      rule.first = minutes[0].get<int>();
      rule.last = minutes[1].get<int>();
    } else {
      return fail(where + ": \"minutes\" is a minute or [first, last]");
    }
    rule.step = r.value("step", 1);
    if (rule.first < 0 || rule.last > 59 || rule.first > rule.last || rule.step < 1)
      return fail(where + ": minutes outside 0 to 59");

    std::istringstream say(r["say"].get<std::string>());
    for (std::string item; say >> item;) {
      Token token;
      const size_t open = item.find('(');
      if (open == std::string::npos) {
        if (!words.FindWord(item)) return fail(where + ": no word " + item);
        token.name = item;
      } else {
        token.name = item.substr(0, open);
        const std::string value =
            item.back() == ')' ? item.substr(open + 1, item.size() - open - 2) : std::string();
        for (const auto& [valueName, v] : kValues)
          if (value == valueName) token.value = v;
        if (!token.value) return fail(where + ": " + item + " names no value of a time");
        if (!words.FindForm(token.name)) return fail(where + ": no form " + token.name);
      }
      rule.say.push_back(std::move(token));
    }
    if (rule.say.empty()) return fail(where + ": says nothing");
    words._rules.push_back(std::move(rule));
  }

  // every time of the dial must come out whole: each minute has a rule, each form its entry
  for (int minute = 0; minute < 60; ++minute) {
    const auto rule = std::find_if(words._rules.begin(), words._rules.end(),
                                   [&](const Rule& r) { return r.Holds(minute); });
    if (rule == words._rules.end()) return fail(fmt::format("minute {0} has no rule", minute));
    for (const Token& token : rule->say) {
      if (!token.value) continue;
      const Form* form = words.FindForm(token.name);
      for (int hour = 1; hour <= 12; ++hour) {
        const int at = ValueAt(*token.value, hour, minute);
        if (at < 1 || at > static_cast<int>(form->entries.size()))
          return fail(fmt::format("rule {0}: form {1} has no entry {2} (minute {3})",
                                  rule - words._rules.begin() + 1, token.name, at, minute));
      }
    }
  }
  return words;
}

std::vector<ClockWords::Word> ClockWords::Say(int hour, int minute) const {
  const int dial = DialHour(hour);
  std::vector<Word> said;
  for (const Rule& rule : _rules) {
    if (!rule.Holds(minute)) continue;
    for (const Token& token : rule.say) {
      if (!token.value) {
        said.push_back({kPrefix + token.name, *FindWord(token.name)});
        continue;
      }
      const int at = ValueAt(*token.value, dial, minute);
      said.push_back(
          {kPrefix + token.name + std::to_string(at), FindForm(token.name)->entries[at - 1]});
    }
    break;
  }
  return said;
}

std::vector<ClockWords::Word> ClockWords::AllWords() const {
  std::vector<Word> all;
  for (const auto& [key, text] : _words) all.push_back({kPrefix + key, text});
  for (const Form& form : _forms)
    for (size_t i = 0; i < form.entries.size(); ++i)
      all.push_back({kPrefix + form.name + std::to_string(i + 1), form.entries[i]});
  return all;
}

std::string ClockWords::WholeRecording(int hour, int minute) {
  return fmt::format("{0}{1}_{2:02}", kPrefix, DialHour(hour), minute);
}

std::string ClockWords::Caption(const std::vector<Word>& words) {
  std::string caption;
  for (const Word& word : words) {
    if (!caption.empty()) caption += ' ';
    caption += word.text;
  }
  return caption;
}

}  // namespace cj
