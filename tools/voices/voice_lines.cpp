// SPDX-License-Identifier: MIT
// voice-lines: every recording a language's spoken times need, one "name<TAB>text" line each, from
// the phrase table, so that the voice script records what the game will ask for and nothing else.
// Given times, it prints instead how each is said in clock words, one "H:MM<TAB>words" line each.
// With --pieces it prints the recordings every time of the dial (1:00 to 12:59) plays, one
// "H:MM<TAB>piece piece..." line each, in clock words or as the digital reading (the joins
// tools/voices/measure_voice.py --joins measures).
//   voice-lines PHRASES LANGUAGE [H:MM...]
//   voice-lines PHRASES LANGUAGE --pieces clock|digital
// With --continued it prints the names of the recordings that never end what is said: every time
// that plays one (in clock words or as the digital reading) plays another after it. The voice
// script speaks these as the first part of a longer phrase, so that they end on the pitch the
// next word starts on rather than falling as a phrase's end does.
//   voice-lines PHRASES LANGUAGE --continued
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "clock/time_phrases.hpp"
#include "runtime/core/log.hpp"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: voice-lines PHRASES LANGUAGE [H:MM...]\n"
                 "       voice-lines PHRASES LANGUAGE --pieces clock|digital\n"
                 "       voice-lines PHRASES LANGUAGE --continued\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "voice-lines: can't open " << argv[1] << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  cj::Log log;
  cj::TimePhrases phrases;
  if (!phrases.LoadFromText(text.str(), argv[1], log)) return 1;
  const auto recordings = phrases.Recordings(argv[2]);
  if (recordings.empty()) {
    std::cerr << "voice-lines: no language " << argv[2] << " in " << argv[1] << "\n";
    return 1;
  }
  if (argc == 3) {
    for (const auto& [name, said] : recordings) std::cout << name << '\t' << said << '\n';
    return 0;
  }
  if (std::string_view(argv[3]) == "--continued") {
    for (const std::string& name : phrases.Continued(argv[2])) std::cout << name << '\n';
    return 0;
  }
  if (std::string_view(argv[3]) == "--pieces") {
    const std::string_view way = argc > 4 ? argv[4] : "";
    if (way != "clock" && way != "digital") {
      std::cerr << "voice-lines: --pieces takes clock or digital\n";
      return 2;
    }
    for (int hour = 1; hour <= 12; ++hour)
      for (int minute = 0; minute < 60; ++minute) {
        const auto spoken = way == "clock" ? phrases.SayClock(argv[2], hour, minute)
                                           : phrases.SayDigital(argv[2], hour, minute);
        std::cout << hour << ':' << (minute < 10 ? "0" : "") << minute << '\t';
        for (size_t i = 0; i < spoken.pieces.size(); ++i)
          std::cout << (i ? " " : "") << spoken.pieces[i];
        std::cout << '\n';
      }
    return 0;
  }
  for (int i = 3; i < argc; ++i) {
    int hour = 0, minute = 0;
    char colon = 0;
    std::istringstream time(argv[i]);
    if (!(time >> hour >> colon >> minute) || colon != ':' || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59) {
      std::cerr << "voice-lines: not a time H:MM: " << argv[i] << "\n";
      return 2;
    }
    std::cout << argv[i] << '\t' << phrases.SayClock(argv[2], hour, minute).caption << '\n';
  }
  return 0;
}
