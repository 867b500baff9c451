// SPDX-License-Identifier: MIT
#pragma once
// Picks the next time to ask so that practice goes where it is needed: every time a level asks
// can come, but a kind of time the child got wrong (on the hour, half past, a quarter, ...) and
// a time where a mistake the child made can be made again come more often, and a kind the child
// keeps getting right comes less often. The same time never comes twice in a row.
#include <array>
#include <optional>
#include <vector>

#include "clock/reading_mistakes.hpp"
#include "clock/simple_time.hpp"

namespace cj {

class Random;

class PracticePicker {
 public:
  enum class TimeKind { Hour, Half, Quarter, Tens, Fives, Minutes };
  static constexpr int kTimeKinds = 6;
  static constexpr int kMinScore = -4, kMaxScore = 20;

  // How the child did: per kind of time, and per mistake (in the order of kMistakes). A score
  // rises by 2 with a wrong answer and falls by 1 with a right one at the first try.
  struct Scores {
    std::array<int, kTimeKinds> Times{};
    std::array<int, kMistakeKinds> Mistakes{};
  };

  // On the hour, half past, a quarter past or to, a multiple of ten, of five, any other minute.
  static TimeKind KindOf(const SimpleTime& time);
  static const char* KindName(TimeKind kind);
  // The weight of `time` under `scores`: 1 for a child with no scores.
  static double Weight(const SimpleTime& time, const Scores& scores);
  // One of `candidates` by weight, never `last`.
  static SimpleTime Pick(const std::vector<SimpleTime>& candidates, const Scores& scores,
                         const std::optional<SimpleTime>& last, Random& random);
  // The scores after an answer for `asked`: right at the first try, or wrong with `mistake`.
  static void Count(Scores& scores, const SimpleTime& asked, bool right, Mistake mistake);
};

}  // namespace cj
