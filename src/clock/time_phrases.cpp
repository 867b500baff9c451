/*
 * Maps a time to recording names, and recording names to texts for a caption. PieceNames needs no
 * table; Text and Caption look its names up in the table that LoadFromText fills. Before a
 * successful load the table is empty, so lookups give nothing and captions come out empty.
 */
#include "clock/time_phrases.hpp"

#include <nlohmann/json.hpp>

#include "runtime/core/log.hpp"

namespace cj {

std::vector<std::string> TimePhrases::PieceNames(int hour, int minute) {
  int dial = ((hour % 12) + 12) % 12;
  if (dial == 0) dial = 12;
  // 15:00 gives just "3", while 15:30 gives "Hour3" and "Minute30".
  if (minute == 0) return {std::to_string(dial)};
  return {"Hour" + std::to_string(dial), "Minute" + std::to_string(minute)};
}

bool TimePhrases::LoadFromText(const std::string& jsonText, const std::string& label, Log& log) {
  // The false turns parse exceptions off: bad text yields a discarded value, which is tested below
  // before anything reads it.
  nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  const auto fail = [&](const std::string& why) {
    log.Error("{0}: {1}", label, why);
    return false;
  };
  if (doc.is_discarded()) return fail("not valid JSON");
  if (!doc.is_object() || !doc.contains("languages") || !doc["languages"].is_object())
    return fail("no \"languages\" object");
  // Filled apart from _texts and moved in only once the whole document has passed, so a failed
  // load leaves the earlier table intact. A language enters it with its first text, so one with an
  // empty object is not listed by Languages.
  std::map<std::string, std::map<std::string, std::string>> texts;
  for (const auto& [language, pieces] : doc["languages"].items()) {
    if (!pieces.is_object()) return fail(language + ": not an object of recording names to texts");
    for (const auto& [piece, text] : pieces.items()) {
      if (!text.is_string()) return fail(language + "/" + piece + ": the text is not a string");
      texts[language][piece] = text.get<std::string>();
    }
  }
  _texts = std::move(texts);
  return true;
}

std::vector<std::string> TimePhrases::Languages() const {
  std::vector<std::string> names;
  for (const auto& entry : _texts) names.push_back(entry.first);
  return names;
}

std::optional<std::string> TimePhrases::Text(const std::string& language,
                                             const std::string& piece) const {
  // Uses find rather than the index operator, which would insert an empty entry for an unknown
  // name and can't be used in a const method.
  auto lang = _texts.find(language);
  if (lang == _texts.end()) return std::nullopt;
  auto it = lang->second.find(piece);
  if (it == lang->second.end()) return std::nullopt;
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

}  // namespace cj
