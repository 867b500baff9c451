// SPDX-License-Identifier: MIT
#include "station/practice_picker.hpp"

#include <algorithm>

#include "runtime/core/random.hpp"

namespace cj {

namespace {
constexpr double kMinWeight = 0.25;

size_t Index(PracticePicker::TimeKind kind) {
  return static_cast<size_t>(kind);
}
size_t Index(Mistake mistake) {
  return static_cast<size_t>(mistake) - 1;  // kMistakes starts after None
}
int Clamped(int score) {
  return std::clamp(score, PracticePicker::kMinScore, PracticePicker::kMaxScore);
}
}  // namespace

PracticePicker::TimeKind PracticePicker::KindOf(const SimpleTime& time) {
  const int m = time.Minute();
  if (m == 0) return TimeKind::Hour;
  if (m == 30) return TimeKind::Half;
  if (m == 15 || m == 45) return TimeKind::Quarter;
  if (m % 10 == 0) return TimeKind::Tens;
  if (m % 5 == 0) return TimeKind::Fives;
  return TimeKind::Minutes;
}

const char* PracticePicker::KindName(TimeKind kind) {
  constexpr const char* kNames[] = {"Hour", "Half", "Quarter", "Tens", "Fives", "Minutes"};
  return kNames[Index(kind)];
}

double PracticePicker::Weight(const SimpleTime& time, const Scores& scores) {
  double weight = 1.0 + 0.5 * scores.Times[Index(KindOf(time))];
  // a time on which a mistake the child makes can be made again
  for (Mistake mistake : kMistakes)
    if (ReadingMistakes::Misreading(time, mistake))
      weight += 0.25 * std::max(scores.Mistakes[Index(mistake)], 0);
  return std::max(weight, kMinWeight);
}

SimpleTime PracticePicker::Pick(const std::vector<SimpleTime>& candidates, const Scores& scores,
                                const std::optional<SimpleTime>& last, Random& random) {
  std::vector<double> weights;
  double total = 0;
  for (const SimpleTime& t : candidates) {
    weights.push_back(last && t == *last ? 0.0 : Weight(t, scores));
    total += weights.back();
  }
  if (total <= 0) return candidates.empty() ? SimpleTime(12, 0) : candidates.front();
  double at = static_cast<double>(random.Range(0.0f, 1.0f)) * total;
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (weights[i] <= 0) continue;
    if (at < weights[i]) return candidates[i];
    at -= weights[i];
  }
  // rounding left a sliver at the end: the last candidate that may come
  for (size_t i = candidates.size(); i-- > 0;)
    if (weights[i] > 0) return candidates[i];
  return candidates.front();
}

void PracticePicker::Count(Scores& scores, const SimpleTime& asked, bool right, Mistake mistake) {
  int& kind = scores.Times[Index(KindOf(asked))];
  kind = Clamped(kind + (right ? -1 : 2));
  if (!right && mistake != Mistake::None) {
    int& made = scores.Mistakes[Index(mistake)];
    made = Clamped(made + 2);
  }
  if (right)
    for (Mistake m : kMistakes)
      if (ReadingMistakes::Misreading(asked, m)) {
        int& made = scores.Mistakes[Index(m)];
        made = std::max(Clamped(made - 1), 0);
      }
}

}  // namespace cj
