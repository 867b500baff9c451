// SPDX-License-Identifier: MIT
#include "clock/reading_mistakes.hpp"

#include <algorithm>
#include <cstdlib>

#include "runtime/core/random.hpp"

namespace cj {

namespace {
constexpr int kDialMinutes = 12 * 60;
// Near times are never closer than this: a minute off is no card a child can tell apart.
constexpr int kMinNearStep = 5;

// A time `minutes` from `t` either way round the dial.
SimpleTime Shifted(const SimpleTime& t, int minutes) {
  const int m = ((minutes % kDialMinutes) + kDialMinutes) % kDialMinutes;
  return t.AddMinutes(m);
}

template <class T>
void Shuffle(std::vector<T>& items, Random& random) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
    std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(random.Range(0, i + 1))]);
}
}  // namespace

const char* MistakeName(Mistake mistake) {
  switch (mistake) {
    case Mistake::None:
      return "None";
    case Mistake::HandsSwapped:
      return "HandsSwapped";
    case Mistake::HourFromNearestNumber:
      return "HourFromNearestNumber";
    case Mistake::MinuteHandNumber:
      return "MinuteHandNumber";
    case Mistake::QuarterPastTo:
      return "QuarterPastTo";
  }
  return "None";
}

int ReadingMistakes::Distance(const SimpleTime& a, const SimpleTime& b) {
  const int d = std::abs(a.IntervalInMinutes(b)) % kDialMinutes;
  return std::min(d, kDialMinutes - d);
}

std::optional<SimpleTime> ReadingMistakes::Misreading(const SimpleTime& asked, Mistake mistake) {
  const int h = asked.Hour(), m = asked.Minute();
  std::optional<SimpleTime> read;
  switch (mistake) {
    case Mistake::None:
      break;
    case Mistake::HandsSwapped: {
      // the long hand's number is the hour (12 at the top); the short hand, read as a long one,
      // stands five minutes a number and has gone on a twelfth of the minutes past its number
      const int number = m / 5;
      read = SimpleTime(number == 0 ? 12 : number, 5 * (h % 12) + m / 12);
      break;
    }
    case Mistake::HourFromNearestNumber:
      // on the hour the short hand stands on its number: there is no nearer one to take
      if (m == 0) break;
      read = m >= 31 ? SimpleTime(h + 1, m) : SimpleTime(h + 11, m);
      break;
    case Mistake::MinuteHandNumber: {
      const int number = m / 5;
      read = SimpleTime(h, number == 0 ? 12 : number);
      break;
    }
    case Mistake::QuarterPastTo:
      if (m == 15 || m == 45) read = SimpleTime(h, 60 - m);
      break;
  }
  if (read && *read == asked) return std::nullopt;
  return read;
}

Mistake ReadingMistakes::Classify(const SimpleTime& asked, const SimpleTime& given, int tolerance) {
  if (Distance(asked, given) < tolerance) return Mistake::None;
  for (Mistake mistake : kMistakes) {
    const auto read = Misreading(asked, mistake);
    if (read && Distance(*read, asked) >= tolerance && Distance(*read, given) < tolerance)
      return mistake;
  }
  return Mistake::None;
}

std::vector<ReadingMistakes::Card> ReadingMistakes::Cards(const SimpleTime& asked,
                                                          const std::vector<Mistake>& kinds,
                                                          int step, int tolerance, Random& random,
                                                          const std::vector<Mistake>& preferred) {
  std::vector<Card> cards{{asked, Mistake::None, true}};
  auto fits = [&](const SimpleTime& t) {
    return std::all_of(cards.begin(), cards.end(),
                       [&](const Card& c) { return Distance(c.Time, t) >= tolerance; });
  };
  std::vector<Mistake> order = kinds;
  Shuffle(order, random);
  std::stable_partition(order.begin(), order.end(), [&](Mistake k) {
    return std::find(preferred.begin(), preferred.end(), k) != preferred.end();
  });
  for (Mistake kind : order) {
    if (cards.size() == 3) break;
    const auto read = Misreading(asked, kind);
    if (read && fits(*read)) cards.push_back({*read, kind, false});
  }
  const int near = std::max({step, kMinNearStep, tolerance});
  std::vector<int> offsets{near, -near, 2 * near, -2 * near, 3 * near, -3 * near};
  Shuffle(offsets, random);
  for (int offset : offsets) {
    if (cards.size() == 3) break;
    const SimpleTime t = Shifted(asked, offset);
    if (fits(t)) cards.push_back({t, Mistake::None, false});
  }
  Shuffle(cards, random);
  return cards;
}

}  // namespace cj
