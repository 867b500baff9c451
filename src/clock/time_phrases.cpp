// SPDX-License-Identifier: MIT
#include "clock/time_phrases.hpp"

#include <nlohmann/json.hpp>

#include "runtime/core/log.hpp"

namespace cj {

bool TimePhrases::IsTimePiece(const std::string& recording) {
  for (const char* prefix : {"Clock", "Hour", "Minute"})
    if (recording.rfind(prefix, 0) == 0) return true;
  return false;
}

std::vector<std::string> TimePhrases::PieceNames(int hour, int minute) {
  int dial = ((hour % 12) + 12) % 12;
  if (dial == 0) dial = 12;
  // 15:00 gives just "3", while 15:30 gives "Hour3" and "Minute30".
  if (minute == 0) return {std::to_string(dial)};
  return {"Hour" + std::to_string(dial), "Minute" + std::to_string(minute)};
}

bool TimePhrases::LoadFromText(const std::string& jsonText, const std::string& label, Log& log) {
  nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  const auto fail = [&](const std::string& why) {
    log.Error("{0}: {1}", label, why);
    return false;
  };
  if (doc.is_discarded()) return fail("not valid JSON");
  if (!doc.is_object() || !doc.contains("languages") || !doc["languages"].is_object())
    return fail("no \"languages\" object");
  std::map<std::string, Language> languages;
  for (const auto& [name, entry] : doc["languages"].items()) {
    if (!entry.is_object() || !entry.contains("digital") || !entry["digital"].is_object())
      return fail(name + ": no \"digital\" object of recording names to texts");
    Language& language = languages[name];
    for (const auto& [piece, text] : entry["digital"].items()) {
      if (!text.is_string()) return fail(name + "/" + piece + ": the text is not a string");
      language.digital[piece] = text.get<std::string>();
    }
    if (entry.contains("clock")) {
      std::string error;
      language.clock = ClockWords::FromJson(entry["clock"], error);
      if (!language.clock) return fail(name + "/clock: " + error);
    }
  }
  _languages = std::move(languages);
  return true;
}

std::vector<std::string> TimePhrases::Languages() const {
  std::vector<std::string> names;
  for (const auto& entry : _languages) names.push_back(entry.first);
  return names;
}

std::optional<std::string> TimePhrases::Text(const std::string& language,
                                             const std::string& piece) const {
  auto lang = _languages.find(language);
  if (lang == _languages.end()) return std::nullopt;
  auto it = lang->second.digital.find(piece);
  if (it == lang->second.digital.end()) return std::nullopt;
  return it->second;
}

std::string TimePhrases::Caption(const std::string& language,
                                 const std::vector<std::string>& pieces) const {
  std::string caption;
  for (const std::string& piece : pieces) {
    auto text = Text(language, piece);
    if (!text) continue;
    // The space goes in only once there is text before it, so a missing first piece leaves no
    // leading space.
    if (!caption.empty()) caption += ' ';
    caption += *text;
  }
  return caption;
}

TimePhrases::Spoken TimePhrases::SayDigital(const std::string& language, int hour,
                                            int minute) const {
  Spoken spoken{PieceNames(hour, minute), {}};
  spoken.caption = Caption(language, spoken.pieces);
  return spoken;
}

TimePhrases::Spoken TimePhrases::SayClock(const std::string& language, int hour, int minute) const {
  auto lang = _languages.find(language);
  if (lang == _languages.end() || !lang->second.clock) return {};
  const std::vector<ClockWords::Word> words = lang->second.clock->Say(hour, minute);
  Spoken spoken{{}, ClockWords::Caption(words)};
  if (minute % 5 == 0) {
    spoken.pieces.push_back(ClockWords::WholeRecording(hour, minute));
  } else {
    for (const ClockWords::Word& word : words) spoken.pieces.push_back(word.recording);
  }
  return spoken;
}

std::vector<std::pair<std::string, std::string>> TimePhrases::Recordings(
    const std::string& language) const {
  std::vector<std::pair<std::string, std::string>> all;
  auto lang = _languages.find(language);
  if (lang == _languages.end()) return all;
  for (const auto& entry : lang->second.digital) all.push_back(entry);
  if (const auto& clock = lang->second.clock) {
    for (const ClockWords::Word& word : clock->AllWords())
      all.emplace_back(word.recording, word.text);
    for (int hour = 1; hour <= 12; ++hour)
      for (int minute = 0; minute < 60; minute += 5)
        all.emplace_back(ClockWords::WholeRecording(hour, minute),
                         ClockWords::Caption(clock->Say(hour, minute)));
  }
  return all;
}

std::set<std::string> TimePhrases::Continued(const std::string& language) const {
  if (!_languages.count(language)) return {};
  std::map<std::string, bool> goesOn;  // recording -> every time that plays it goes on after it
  for (int hour = 0; hour < 24; ++hour)
    for (int minute = 0; minute < 60; ++minute)
      for (const Spoken& spoken :
           {SayClock(language, hour, minute), SayDigital(language, hour, minute)})
        for (size_t i = 0; i < spoken.pieces.size(); ++i) {
          const bool last = i + 1 == spoken.pieces.size();
          auto [at, first] = goesOn.try_emplace(spoken.pieces[i], !last);
          if (!first) at->second = at->second && !last;
        }
  std::set<std::string> out;
  for (const auto& [recording, always] : goesOn)
    if (always) out.insert(recording);
  return out;
}

}  // namespace cj
