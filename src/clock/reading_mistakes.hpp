// SPDX-License-Identifier: MIT
#pragma once
// The mistakes children make reading an analogue clock, as times: for an asked time, the time a
// child reads (or sets) who makes that mistake, and for a time a child gave, which mistake it
// was. Wrong cards for a read question come from here too. Everything stays on the 12-hour
// dial: one more than 12 is 1, one less than 1 is 12.
#include <optional>
#include <vector>

#include "clock/simple_time.hpp"

namespace cj {

class Random;

enum class Mistake {
  None,
  // the long hand read as the hour and the short one as the minutes: 3:00 read as 12:15
  HandsSwapped,
  // the hour of the number the short hand is nearest: 2:50 read as 3:50, 3:10 as 2:10
  HourFromNearestNumber,
  // the number the long hand points at read as the minutes: 3:20 read as 3:04
  MinuteHandNumber,
  // quarter past and quarter to exchanged: 3:15 read as 3:45
  QuarterPastTo,
};

// Every mistake but None, in the order the classifier tries them.
inline constexpr Mistake kMistakes[] = {Mistake::HandsSwapped, Mistake::HourFromNearestNumber,
                                        Mistake::MinuteHandNumber, Mistake::QuarterPastTo};
inline constexpr int kMistakeKinds = 4;

// "HandsSwapped", ..., "None": the names of the log and the stored counts.
const char* MistakeName(Mistake mistake);

class ReadingMistakes {
 public:
  // The time a child who makes `mistake` reads for `asked`; none where the mistake does not
  // apply to that time (no quarter at 3:20, no nearer number at 3:00) or gives the asked time
  // itself (12:00 and 1:05 read the same with swapped hands).
  static std::optional<SimpleTime> Misreading(const SimpleTime& asked, Mistake mistake);

  // The mistake that turns `asked` into `given`, within `tolerance` minutes (strictly less,
  // as a right answer is judged); None when `given` is right or matches no mistake. A
  // misreading that lies within the tolerance of the asked time is never named.
  static Mistake Classify(const SimpleTime& asked, const SimpleTime& given, int tolerance);

  struct Card {
    SimpleTime Time;
    Mistake Kind;  // None on the right card and on a near time
    bool Right;
  };
  // Three cards for a read question, shuffled: the right time and two wrong ones, drawn from
  // the misreadings of `kinds` (the favourites in `preferred` first), else near times `step`
  // minutes (at least 5) away. No two cards lie within `tolerance` of each other.
  static std::vector<Card> Cards(const SimpleTime& asked, const std::vector<Mistake>& kinds,
                                 int step, int tolerance, Random& random,
                                 const std::vector<Mistake>& preferred = {});

  // Minutes between two times on the dial, the shorter way round (0 to 360).
  static int Distance(const SimpleTime& a, const SimpleTime& b);
};

}  // namespace cj
