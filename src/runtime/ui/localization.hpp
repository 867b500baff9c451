// SPDX-License-Identifier: MIT
#pragma once
// The localisation table: assets/localization.json maps each language name ("EnglishUS",
// "French", ...) to an object of key -> text. One table serves every scene of a run.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/event.hpp"

namespace cj {

class Runtime;

class Localization {
 public:
  // Reads localization.json on first use; a missing or malformed file is logged once and gives
  // an empty table.
  explicit Localization(Runtime& runtime);

  // The languages of the table, in the file's order.
  const std::vector<std::string>& KnownLanguages() const { return _languages; }
  bool IsKnown(const std::string& language) const;
  // The first language of the file until one is set ("" for an empty table).
  const std::string& CurrentLanguage() const { return _current; }
  // Switches to a language of the table and raises LanguageChanged. An unknown name is logged
  // and the current language stays.
  void SetCurrentLanguage(const std::string& language);

  // The text of `key` in the current language. A missing key gives the English text (the key
  // itself when English lacks it too), logged once per key and language unless `warnIfMissing`
  // is false.
  std::string Get(const std::string& key, bool warnIfMissing = true) const;
  std::optional<std::string> TryGet(const std::string& key) const;

  // Replaces the table by a JSON document (tests, tools); false when it is not a table. The
  // current language stays when the new table has it, else it becomes the first one.
  bool LoadFromText(const std::string& jsonText, const std::string& label = "localization.json");

  Event<> LanguageChanged;

 private:
  struct Language {
    std::string name;
    std::vector<std::pair<std::string, std::string>> texts;  // sorted by key
  };
  const Language* Find(const std::string& name) const;
  static std::optional<std::string> Text(const Language& language, const std::string& key);
  Runtime& _runtime;
  std::string _file = "localization.json";  // for error lines
  std::string _wanted;                      // the language asked for when the table did not have it
  mutable std::set<std::string> _saidMissing;  // "language/key", said once each
  std::vector<std::string> _languages;
  std::vector<Language> _tables;
  std::string _current;
};

}  // namespace cj
