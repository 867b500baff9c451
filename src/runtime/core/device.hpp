// SPDX-License-Identifier: MIT
#pragma once
// The device: its language and its local time, both of which a run can override.
#include <optional>
#include <string>
#include <string_view>

namespace cj {

// The device's language, as the platform reports it.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};

const char* SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);
// "fr_FR.UTF-8", "de", "pt-BR" -> the language; Unknown when not recognised.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// A local time of day.
struct LocalTime {
  int Hour = 0;    // 0 to 23
  int Minute = 0;  // 0 to 59
  int Second = 0;  // 0 to 59
};

class Device {
 public:
  SystemLanguage Language() const;
  LocalTime Now() const;
  // Today's local date, "2026-12-24".
  std::string Today() const;
  void OverrideLanguage(SystemLanguage language) { _language = language; }
  void OverrideTime(LocalTime time) { _time = time; }

  // "12:05" or "7:30:15" -> a time of today; nullopt when the text is not a time.
  static std::optional<LocalTime> ParseTime(std::string_view text);

 private:
  std::optional<SystemLanguage> _language;
  std::optional<LocalTime> _time;
};

}  // namespace cj
