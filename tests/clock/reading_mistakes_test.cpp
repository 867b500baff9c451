// SPDX-License-Identifier: MIT
// The mistakes of reading a clock: each asked time's misreadings, the classifier that names
// the mistake behind a given time, and the three cards of a read question.
#include "clock/reading_mistakes.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/core/random.hpp"
#include "settings/station_progress.hpp"

namespace cj {
namespace {

using T = SimpleTime;

std::string Read(const T& asked, Mistake mistake) {
  const auto read = ReadingMistakes::Misreading(asked, mistake);
  return read ? read->ToString() : "-";
}

TEST(ReadingMistakesTest, MisreadsEachTimeAsAChildWould) {
  struct Case {
    T asked;
    const char *swapped, *nearest, *minuteNumber, *quarter;
  };
  const Case cases[] = {
      {T(3, 0), "12:15", "-", "3:12", "-"},
      {T(2, 50), "10:14", "3:50", "2:10", "-"},
      {T(3, 20), "4:16", "2:20", "3:04", "-"},
      {T(3, 15), "3:16", "2:15", "3:03", "3:45"},
      {T(3, 45), "9:18", "4:45", "3:09", "3:15"},
      {T(3, 31), "6:17", "4:31", "3:06", "-"},  // 31 is past the half: one hour too many
      {T(3, 30), "6:17", "2:30", "3:06", "-"},  // 30 is not: one too few
      {T(12, 40), "8:03", "1:40", "12:08", "-"},
      {T(1, 10), "2:05", "12:10", "1:02", "-"},  // one less than 1 is 12
      {T(12, 0), "-", "-", "12:12", "-"},        // the swapped reading is the time itself
      {T(1, 5), "-", "12:05", "1:01", "-"},      // so is this one
      {T(11, 59), "-", "12:59", "11:11", "-"},   // and the short hand at 59 too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked.ToString());
    EXPECT_EQ(Read(c.asked, Mistake::HandsSwapped), c.swapped);
    EXPECT_EQ(Read(c.asked, Mistake::HourFromNearestNumber), c.nearest);
    EXPECT_EQ(Read(c.asked, Mistake::MinuteHandNumber), c.minuteNumber);
    EXPECT_EQ(Read(c.asked, Mistake::QuarterPastTo), c.quarter);
  }
}

// Each level's minutes and the tolerance a right answer has there.
struct Level {
  int step, tolerance;
};
constexpr Level kLevels[] = {{60, 5}, {30, 5}, {15, 5}, {10, 5}, {5, 3}, {1, 1}};

TEST(ReadingMistakesTest, EveryMisreadingOfEveryLevelStaysOnTheDialAndIsWrong) {
  const std::vector<Mistake> all(std::begin(kMistakes), std::end(kMistakes));
  Random random;
  for (const Level& level : kLevels)
    for (int h = 1; h <= 12; ++h)
      for (int m = 0; m < 60; m += level.step) {
        const T asked(h, m);
        SCOPED_TRACE(asked.ToString());
        for (Mistake mistake : kMistakes) {
          const auto read = ReadingMistakes::Misreading(asked, mistake);
          if (!read) continue;
          EXPECT_NE(*read, asked) << MistakeName(mistake);
          EXPECT_GE(read->Hour(), 1);
          EXPECT_LE(read->Hour(), 12);
          EXPECT_GE(read->Minute(), 0);
          EXPECT_LE(read->Minute(), 59);
        }
        const auto cards = ReadingMistakes::Cards(asked, all, level.step, level.tolerance, random);
        ASSERT_EQ(cards.size(), 3u);
        int right = 0;
        for (size_t i = 0; i < cards.size(); ++i) {
          right += cards[i].Right ? 1 : 0;
          if (cards[i].Right) {
            EXPECT_EQ(cards[i].Time, asked);
          }
          if (cards[i].Kind != Mistake::None) {
            EXPECT_EQ(ReadingMistakes::Misreading(asked, cards[i].Kind), cards[i].Time);
          }
          for (size_t j = 0; j < i; ++j)
            EXPECT_GE(ReadingMistakes::Distance(cards[i].Time, cards[j].Time), level.tolerance)
                << cards[i].Time.ToString() << " beside " << cards[j].Time.ToString();
        }
        EXPECT_EQ(right, 1);
      }
}

TEST(ReadingMistakesTest, ClassifiesTheGivenTimeWithinTheTolerance) {
  struct Case {
    T asked, given;
    int tolerance;
    Mistake named;
  };
  const Case cases[] = {
      {T(3, 0), T(12, 15), 5, Mistake::HandsSwapped},
      {T(3, 0), T(12, 12), 5, Mistake::HandsSwapped},  // 3 minutes off the misreading
      {T(3, 0), T(12, 20), 5, Mistake::None},
      {T(2, 59), T(3, 59), 1, Mistake::HourFromNearestNumber},
      {T(3, 59), T(2, 59), 1, Mistake::None},  // at :59 the wrong hour is one too many, not few
      {T(2, 50), T(3, 50), 5, Mistake::HourFromNearestNumber},
      {T(3, 10), T(2, 10), 5, Mistake::HourFromNearestNumber},
      {T(3, 20), T(3, 4), 5, Mistake::MinuteHandNumber},
      {T(3, 15), T(3, 45), 5, Mistake::QuarterPastTo},
      {T(3, 45), T(3, 16), 5, Mistake::QuarterPastTo},
      {T(12, 0), T(12, 0), 5, Mistake::None},  // right, whatever the swapped reading is
      // swapped gives 12:00, within the tolerance of the asked time: never named
      {T(12, 4), T(11, 57), 5, Mistake::None},
      {T(12, 30), T(6, 2), 5, Mistake::HandsSwapped},
      {T(3, 15), T(3, 20), 5, Mistake::None},  // swapped gives 3:16: right at level 3
      {T(3, 15), T(3, 16), 1, Mistake::HandsSwapped},
      {T(1, 0), T(12, 50), 5, Mistake::None},  // a near miss is no mistake
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadingMistakes::Classify(c.asked, c.given, c.tolerance), c.named)
        << c.asked.ToString() << " given " << c.given.ToString() << " within " << c.tolerance;
}

TEST(ReadingMistakesTest, CardsPreferTheFavouriteMistakesAndFallBackOnNearTimes) {
  Random random;
  const std::vector<Mistake> all(std::begin(kMistakes), std::end(kMistakes));
  for (int i = 0; i < 20; ++i) {
    const auto cards = ReadingMistakes::Cards(T(3, 15), all, 15, 5, random,
                                              {Mistake::QuarterPastTo, Mistake::MinuteHandNumber});
    std::set<Mistake> kinds;
    for (const auto& card : cards) kinds.insert(card.Kind);
    EXPECT_EQ(kinds, (std::set<Mistake>{Mistake::None, Mistake::QuarterPastTo,
                                        Mistake::MinuteHandNumber}));
  }
  // 12:00 on the first level: no misreading applies, so two near hours stand beside it
  const auto cards = ReadingMistakes::Cards(T(12, 0), {Mistake::HandsSwapped}, 60, 5, random);
  for (const auto& card : cards) {
    EXPECT_EQ(card.Kind, Mistake::None);
    EXPECT_EQ(card.Time.Minute(), 0);
  }
}

TEST(ReadingMistakesTest, TheStoredCountsUseTheMistakesNames) {
  for (size_t i = 0; i < std::size(kMistakes); ++i)
    EXPECT_STREQ(MistakeName(kMistakes[i]), StationProgress::kMistakes[i]);
}

}  // namespace
}  // namespace cj
