// SPDX-License-Identifier: MIT
#include "runtime/core/device.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <ctime>

namespace cj {

namespace {
// Indexed by the numeric value of SystemLanguage, so the order must match the enum entry for
// entry. The 43 includes Unknown, which comes last in both; a new language needs its name at the
// same position and a larger size.
constexpr std::array<const char*, 43> kNames = {"Afrikaans",
                                                "Arabic",
                                                "Basque",
                                                "Belarusian",
                                                "Bulgarian",
                                                "Catalan",
                                                "Chinese",
                                                "Czech",
                                                "Danish",
                                                "Dutch",
                                                "English",
                                                "Estonian",
                                                "Faroese",
                                                "Finnish",
                                                "French",
                                                "German",
                                                "Greek",
                                                "Hebrew",
                                                "Hungarian",
                                                "Icelandic",
                                                "Indonesian",
                                                "Italian",
                                                "Japanese",
                                                "Korean",
                                                "Latvian",
                                                "Lithuanian",
                                                "Norwegian",
                                                "Polish",
                                                "Portuguese",
                                                "Romanian",
                                                "Russian",
                                                "SerboCroatian",
                                                "Slovak",
                                                "Slovenian",
                                                "Spanish",
                                                "Swedish",
                                                "Thai",
                                                "Turkish",
                                                "Ukrainian",
                                                "Vietnamese",
                                                "ChineseSimplified",
                                                "ChineseTraditional",
                                                "Unknown"};

struct LocaleCode {
  const char* code;
  SystemLanguage language;
};
// Codes are lower case because the lookup compares them with a lowered string. Several codes may
// share a language, as nb and no do. The two specific Chinese values have no code here, so zh_TW
// and zh_CN both give plain Chinese.
constexpr LocaleCode kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}};

bool ParseInt(std::string_view s, int& out) {
  // Takes one or two characters. The digit test on the first is needed because from_chars would
  // accept a minus sign, so "-5" fails here.
  if (s.empty() || s.size() > 2 || !std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be consumed: "7x" parses as 7 but stops before the x and fails. By then
  // `out` already holds 7, so callers must not use it after a false result.
  return ec == std::errc{} && p == s.data() + s.size();
}
}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
  // The value is not range-checked, so it must be one of the declared enumerators.
  return kNames[static_cast<size_t>(language)];
}

// The match is exact, including case: "french" gives nullopt. "Unknown" is a listed name, so it
// returns a value, not nullopt.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<SystemLanguage>(i);
  return std::nullopt;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    // Stops at the first non-letter, which drops region and encoding: "pt-BR" leaves "pt" and
    // "fr_FR.UTF-8" leaves "fr". The rest must equal a code in full, so "eng" does not match "en".
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (auto& lc : kCodes)
    if (code == lc.code) return lc.language;
  return SystemLanguage::Unknown;
}

SystemLanguage Device::Language() const {
  if (_language) return *_language;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // Unset, empty, "C" and "POSIX" values pass the question on to the next variable: with
    // LC_ALL=C and LANG=de_DE.UTF-8 the result is German. The first other value decides, even if
    // its language comes out as Unknown.
    if (v && *v && std::string_view(v) != "C" && std::string_view(v) != "POSIX")
      return SystemLanguageFromLocale(v);
  }
  return SystemLanguage::Unknown;
}

LocalTime Device::Now() const {
  // An overridden time stands still: each call returns the same value until it is overridden
  // again.
  if (_time) return *_time;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string Device::Today() const {
  // Reads the real clock even when the time is overridden, since a LocalTime carries no date.
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // Room for the ten characters of a date such as 2026-12-24 and the terminating zero.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &tm);
  return text;
}

std::optional<LocalTime> Device::ParseTime(std::string_view text) {
  LocalTime t;
  size_t c1 = text.find(':');
  if (c1 == std::string_view::npos) return std::nullopt;
  // For "7:30:15" the colons are at 1 and 4, so the minutes are the 4 - 1 - 1 = 2 characters from
  // index 2. For "12:05" there is no second colon, the minutes run to the end and Second keeps its
  // 0.
  size_t c2 = text.find(':', c1 + 1);
  std::string_view h = text.substr(0, c1);
  std::string_view m =
      text.substr(c1 + 1, c2 == std::string_view::npos ? std::string_view::npos : c2 - c1 - 1);
  if (!ParseInt(h, t.Hour) || !ParseInt(m, t.Minute)) return std::nullopt;
  // Everything after the second colon must be a number, so "12:05:" and "1:2:3:4" are both
  // rejected.
  if (c2 != std::string_view::npos && !ParseInt(text.substr(c2 + 1), t.Second)) return std::nullopt;
  // Upper bounds are enough, because ParseInt lets no negative number through; "24:00" fails here.
  if (t.Hour > 23 || t.Minute > 59 || t.Second > 59) return std::nullopt;
  return t;
}

}  // namespace cj
