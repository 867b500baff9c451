// SPDX-License-Identifier: MIT
// Practice where it is needed: the kinds of time and the mistakes a child got wrong come more
// often, a kind the child keeps right less often, and the same time never twice in a row.
#include "station/practice_picker.hpp"

#include <gtest/gtest.h>

#include <map>

#include "runtime/core/random.hpp"
#include "settings/station_progress.hpp"

namespace cj {
namespace {

using Kind = PracticePicker::TimeKind;

// The third level's times: every hour with 0, 15, 30 and 45.
std::vector<SimpleTime> QuarterLevel() {
  std::vector<SimpleTime> times;
  for (int h = 1; h <= 12; ++h)
    for (int m = 0; m < 60; m += 15) times.emplace_back(h, m);
  return times;
}

// How often each kind of time comes in `draws` picks, each after the one before.
std::map<Kind, int> Draw(const PracticePicker::Scores& scores, int draws, unsigned seed) {
  Random random;
  random.Seed(seed);
  std::map<Kind, int> counts;
  std::optional<SimpleTime> last;
  const auto times = QuarterLevel();
  for (int i = 0; i < draws; ++i) {
    const SimpleTime t = PracticePicker::Pick(times, scores, last, random);
    EXPECT_FALSE(last && t == *last) << "the same time twice in a row: " << t.ToString();
    ++counts[PracticePicker::KindOf(t)];
    last = t;
  }
  return counts;
}

TEST(PracticePickerTest, WrongAnswersDrawTheirKindOfTimeMoreOftenAndRightOnesLess) {
  PracticePicker::Scores scores;
  const auto before = Draw(scores, 4000, 11);
  // no scores: half of the quarter level's times are quarters, as drawn
  EXPECT_NEAR(before.at(Kind::Quarter) / 4000.0, 0.5, 0.04);

  // a run of wrong answers on quarter times, quarter past read as quarter to
  for (int i = 0; i < 5; ++i)
    PracticePicker::Count(scores, SimpleTime(3, 15), false, Mistake::QuarterPastTo);
  EXPECT_GT(PracticePicker::Weight(SimpleTime(7, 45), scores),
            PracticePicker::Weight(SimpleTime(7, 30), scores));
  const auto after = Draw(scores, 4000, 11);
  EXPECT_GT(after.at(Kind::Quarter) / 4000.0, 0.8) << "quarters now come most of the time";

  // full hours kept right come less often than half hours
  for (int i = 0; i < 6; ++i) PracticePicker::Count(scores, SimpleTime(5, 0), true, Mistake::None);
  EXPECT_LT(PracticePicker::Weight(SimpleTime(5, 0), scores),
            PracticePicker::Weight(SimpleTime(5, 30), scores));
  const auto kept = Draw(scores, 4000, 11);
  EXPECT_LT(kept.at(Kind::Hour), kept.at(Kind::Half));

  // right answers on quarters bring them back down
  for (int i = 0; i < 20; ++i)
    PracticePicker::Count(scores, SimpleTime(9, 45), true, Mistake::None);
  EXPECT_LT(Draw(scores, 4000, 11).at(Kind::Quarter), after.at(Kind::Quarter));
}

TEST(PracticePickerTest, KindsOfTimeAndTheirStoredNames) {
  const struct {
    SimpleTime time;
    Kind kind;
  } cases[] = {{SimpleTime(3, 0), Kind::Hour},     {SimpleTime(3, 30), Kind::Half},
               {SimpleTime(3, 45), Kind::Quarter}, {SimpleTime(3, 20), Kind::Tens},
               {SimpleTime(3, 25), Kind::Fives},   {SimpleTime(3, 7), Kind::Minutes}};
  for (const auto& c : cases)
    EXPECT_EQ(PracticePicker::KindOf(c.time), c.kind) << c.time.ToString();
  for (int i = 0; i < PracticePicker::kTimeKinds; ++i)
    EXPECT_STREQ(PracticePicker::KindName(static_cast<Kind>(i)), StationProgress::kTimeKinds[i]);
  // one time only: it may come although it was the last
  Random random;
  EXPECT_EQ(PracticePicker::Pick({SimpleTime(2, 0)}, {}, SimpleTime(2, 0), random),
            SimpleTime(2, 0));
}

}  // namespace
}  // namespace cj
