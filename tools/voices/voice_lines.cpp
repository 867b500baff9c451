// SPDX-License-Identifier: MIT
// voice-lines: every recording a language's spoken times need, one "name<TAB>text" line each, from
// the phrase table, so that the voice script records what the game will ask for and nothing else.
// Given times, it prints instead how each is said in clock words, one "H:MM<TAB>words" line each.
//   voice-lines PHRASES LANGUAGE [H:MM...]
#include <fstream>
#include <iostream>
#include <sstream>

#include "clock/time_phrases.hpp"
#include "runtime/core/log.hpp"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: voice-lines PHRASES LANGUAGE [H:MM...]\n";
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
