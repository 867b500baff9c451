// SPDX-License-Identifier: MIT
// Clock words: each language reads the dial the way its schools teach it, from the rules of the
// phrase table alone; a table whose rules leave a time unsaid is refused with the reason.
#include "clock/clock_words.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "clock/time_phrases.hpp"
#include "runtime/core/log.hpp"
#include "runtime/data/assets.hpp"

namespace cj {
namespace {

TimePhrases ShippedPhrases() {
  std::ifstream in(Assets::DefaultRoot() / TimePhrases::kFile);
  std::stringstream text;
  text << in.rdbuf();
  Log log;
  log.SetEchoToStderr(false);
  TimePhrases phrases;
  EXPECT_TRUE(phrases.LoadFromText(text.str(), TimePhrases::kFile, log));
  return phrases;
}

struct Said {
  const char* language;
  int hour, minute;
  const char* words;
};

// The times of the dial that teach the most: the full hour, the quarters, the half, the minutes
// to, the hour after twelve, and the minutes around the half hour where a language counts them
// from the half.
const Said kTable[] = {
    {"EnglishUS", 3, 0, "three o'clock"},
    {"EnglishUS", 3, 15, "quarter past three"},
    {"EnglishUS", 3, 30, "half past three"},
    {"EnglishUS", 3, 45, "quarter to four"},
    {"EnglishUS", 3, 50, "ten to four"},
    {"EnglishUS", 12, 45, "quarter to one"},
    {"EnglishUS", 3, 7, "seven minutes past three"},
    {"EnglishUS", 1, 1, "one minute past one"},
    {"EnglishUS", 11, 59, "one minute to twelve"},
    {"EnglishUS", 3, 25, "twenty-five past three"},
    {"EnglishUS", 3, 35, "twenty-five to four"},
    {"French", 3, 0, "trois heures"},
    {"French", 3, 15, "trois heures et quart"},
    {"French", 3, 30, "trois heures et demie"},
    {"French", 3, 45, "quatre heures moins le quart"},
    {"French", 3, 50, "quatre heures moins dix"},
    {"French", 1, 0, "une heure"},
    {"French", 12, 45, "une heure moins le quart"},
    {"French", 3, 7, "trois heures sept"},
    {"German", 3, 0, "drei Uhr"},
    {"German", 3, 15, "Viertel nach drei"},
    {"German", 3, 30, "halb vier"},
    {"German", 3, 45, "Viertel vor vier"},
    {"German", 3, 50, "zehn vor vier"},
    {"German", 3, 25, "fünf vor halb vier"},
    {"German", 3, 35, "fünf nach halb vier"},
    {"German", 12, 30, "halb eins"},
    {"German", 1, 0, "ein Uhr"},
    {"German", 3, 7, "sieben nach drei"},
    {"German", 3, 59, "eine Minute vor vier"},
    {"Spanish", 3, 0, "las tres"},
    {"Spanish", 3, 15, "las tres y cuarto"},
    {"Spanish", 3, 30, "las tres y media"},
    {"Spanish", 3, 45, "las cuatro menos cuarto"},
    {"Spanish", 3, 50, "las cuatro menos diez"},
    {"Spanish", 1, 0, "la una"},
    {"Spanish", 12, 45, "la una menos cuarto"},
    {"Italian", 3, 0, "le tre"},
    {"Italian", 3, 15, "le tre e un quarto"},
    {"Italian", 3, 30, "le tre e mezza"},
    {"Italian", 3, 45, "le quattro meno un quarto"},
    {"Italian", 3, 50, "le quattro meno dieci"},
    {"Italian", 1, 0, "l'una"},
    {"Italian", 12, 45, "l'una meno un quarto"},
    {"Portuguese", 3, 0, "três horas"},
    {"Portuguese", 3, 15, "três e um quarto"},
    {"Portuguese", 3, 30, "três e meia"},
    {"Portuguese", 3, 45, "um quarto para as quatro"},
    {"Portuguese", 3, 50, "dez para as quatro"},
    {"Portuguese", 1, 0, "uma hora"},
    {"Portuguese", 12, 45, "um quarto para a uma"},
    {"Russian", 3, 0, "три часа"},
    {"Russian", 3, 15, "четверть четвёртого"},
    {"Russian", 3, 30, "половина четвёртого"},
    {"Russian", 3, 45, "без четверти четыре"},
    {"Russian", 3, 50, "без десяти четыре"},
    {"Russian", 12, 45, "без четверти час"},
    {"Russian", 12, 30, "половина первого"},
    {"Russian", 1, 0, "час"},
    {"Russian", 3, 21, "двадцать одна минута четвёртого"},
    {"Russian", 3, 58, "без двух минут четыре"},
    {"Polish", 3, 0, "trzecia"},
    {"Polish", 3, 15, "kwadrans po trzeciej"},
    {"Polish", 3, 30, "wpół do czwartej"},
    {"Polish", 3, 45, "za kwadrans czwarta"},
    {"Polish", 3, 50, "za dziesięć czwarta"},
    {"Polish", 12, 30, "wpół do pierwszej"},
    {"Polish", 12, 45, "za kwadrans pierwsza"},
    {"Polish", 3, 7, "siedem po trzeciej"},
};

TEST(ClockWordsTest, EachLanguageSaysTheDialAsItsSchoolsTeach) {
  const TimePhrases phrases = ShippedPhrases();
  for (const Said& s : kTable)
    EXPECT_EQ(phrases.SayClock(s.language, s.hour, s.minute).caption, s.words)
        << s.language << " " << s.hour << ":" << s.minute;
  // the hour of the day reads as the hour on the dial
  EXPECT_EQ(phrases.SayClock("German", 15, 30).caption, "halb vier");
  EXPECT_EQ(phrases.SayClock("German", 0, 30).caption, "halb eins");
}

TEST(ClockWordsTest, EveryTimeOfTheDialIsSaidAndEachFiveMinuteMarkIsOneWholeRecording) {
  const TimePhrases phrases = ShippedPhrases();
  ASSERT_EQ(phrases.Languages().size(), 8u);
  for (const std::string& language : phrases.Languages()) {
    std::set<std::string> recorded;
    for (const auto& recording : phrases.Recordings(language)) recorded.insert(recording.first);
    std::set<std::string> captions;
    for (int hour = 1; hour <= 12; ++hour)
      for (int minute = 0; minute < 60; ++minute) {
        const TimePhrases::Spoken said = phrases.SayClock(language, hour, minute);
        ASSERT_FALSE(said.caption.empty()) << language << " " << hour << ":" << minute;
        EXPECT_TRUE(captions.insert(said.caption).second)
            << language << " says two times as \"" << said.caption << "\"";
        if (minute % 5 == 0) {
          EXPECT_EQ(said.pieces,
                    std::vector<std::string>{ClockWords::WholeRecording(hour, minute)});
        }
        for (const std::string& piece : said.pieces)
          EXPECT_TRUE(recorded.count(piece)) << language << " " << piece << " is not recorded";
      }
    EXPECT_GT(phrases.SayClock(language, 3, 7).pieces.size(), 1u) << "said word by word";
  }
}

TEST(ClockWordsTest, APieceIsSaidAsGoingOnOnlyWhenEveryTimeThatPlaysItGoesOn) {
  const TimePhrases phrases = ShippedPhrases();
  const std::set<std::string> german = phrases.Continued("German");
  // "sieben nach drei": the count and "nach" always go on; the hour ends it
  for (const char* piece : {"ClockCount7", "ClockPast", "ClockToHalf", "Hour3"})
    EXPECT_TRUE(german.count(piece)) << piece;
  // a five-minute time is one whole phrase, the digital minute ends a time, "drei" ends one
  for (const char* piece : {"Clock3_05", "Minute7", "ClockHour3", "3"})
    EXPECT_FALSE(german.count(piece)) << piece;
  // French "trois heures sept": here the hour goes on and the count ends the time
  const std::set<std::string> french = phrases.Continued("French");
  EXPECT_TRUE(french.count("ClockHours3"));
  EXPECT_FALSE(french.count("ClockCount7"));
  EXPECT_TRUE(phrases.Continued("Klingon").empty());
}

TEST(ClockWordsTest, ANewLanguageIsOnlyDataAndABrokenOneIsRefusedWithTheReason) {
  const nlohmann::json dutch = nlohmann::json::parse(R"j({
    "forms": {"Hour": ["een","twee","drie","vier","vijf","zes","zeven","acht","negen","tien","elf","twaalf"],
              "Count": ["een","twee","drie","vier","vijf","zes","zeven","acht","negen","tien","elf","twaalf",
                        "dertien","veertien","kwart","zestien","zeventien","achttien","negentien","twintig",
                        "21","22","23","24","25","26","27","28","29"]},
    "words": {"Uur": "uur", "Over": "over", "Voor": "voor", "Half": "half"},
    "rules": [{"minutes": 0, "say": "Hour(hour) Uur"}, {"minutes": 30, "say": "Half Hour(next)"},
              {"minutes": [1, 29], "say": "Count(past) Over Hour(hour)"},
              {"minutes": [31, 59], "say": "Count(to) Voor Hour(next)"}]})j");
  std::string error;
  const auto words = ClockWords::FromJson(dutch, error);
  ASSERT_TRUE(words) << error;
  EXPECT_EQ(ClockWords::Caption(words->Say(3, 30)), "half vier");
  EXPECT_EQ(ClockWords::Caption(words->Say(12, 45)), "kwart voor een");
  EXPECT_EQ(words->Say(3, 15).front().recording, "ClockCount15");

  struct Case {
    const char* change;  // a JSON merge patch on the Dutch table
    const char* error;
  };
  const Case cases[] = {
      {R"j({"rules": [{"minutes": [0, 58], "say": "Hour(hour) Uur"}]})j", "minute 59 has no rule"},
      {R"j({"rules": [{"minutes": [0, 59], "say": "Hour(hour) Uhr"}]})j", "rule 1: no word Uhr"},
      {R"j({"rules": [{"minutes": [0, 59], "say": "Uren(hour)"}]})j", "rule 1: no form Uren"},
      {R"j({"rules": [{"minutes": [0, 59], "say": "Hour(later)"}]})j",
       "rule 1: Hour(later) names no value of a time"},
      {R"j({"rules": [{"minutes": [0, 59], "say": "Hour(past)"}]})j",
       "rule 1: form Hour has no entry 0 (minute 0)"},
      {R"j({"rules": [{"minutes": [0, 60], "say": "Uur"}]})j", "rule 1: minutes outside 0 to 59"},
      {R"j({"rules": [{"minutes": "all", "say": "Uur"}]})j",
       "rule 1: \"minutes\" is a minute or [first, last]"},
      {R"j({"words": {"Half uur": "half"}})j", "word \"Half uur\": a name of letters and digits"},
      {R"j({"forms": {"Hour": "een"}})j", "form Hour: not a list of texts"},
  };
  for (const Case& c : cases) {
    nlohmann::json broken = dutch;
    broken.merge_patch(nlohmann::json::parse(c.change));
    EXPECT_FALSE(ClockWords::FromJson(broken, error)) << c.change;
    EXPECT_EQ(error, c.error) << c.change;
  }
}

}  // namespace
}  // namespace cj
