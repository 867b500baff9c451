// SPDX-License-Identifier: MIT
#pragma once
// The station's progress on the parents' panel: per level the times set right at the first try
// and those that needed a hint, the same for the times read right in read rounds, and the
// mistakes in reading the clock, each a bar with its count, scaled to the largest count; a
// sentence that names the mistake made most often; the date of the last play, and the level
// the next visit starts at, which a tap moves on. A parent can forget the progress: "Start
// afresh" first asks, saying what would be lost, and only a second, distinct button forgets;
// the question goes by itself after a while.
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class Object;
class TextRenderer;

class ProgressChart : public Component {
 public:
  // Entry k is level k + 1; a bar's picture stands on its pivot and is scaled in height.
  std::vector<Ref<Object>> FirstTryBars;
  std::vector<Ref<Object>> HintedBars;
  // Optional: the count shown above each bar.
  std::vector<Ref<TextRenderer>> FirstTryCounts;
  std::vector<Ref<TextRenderer>> HintedCounts;
  // Optional: the same for read rounds, and the mistakes of each level (all kinds together).
  std::vector<Ref<Object>> ReadFirstTryBars;
  std::vector<Ref<Object>> ReadHintedBars;
  std::vector<Ref<Object>> MistakeBars;
  std::vector<Ref<TextRenderer>> ReadFirstTryCounts;
  std::vector<Ref<TextRenderer>> ReadHintedCounts;
  std::vector<Ref<TextRenderer>> MistakeCounts;
  // "Most often: mixes up the hands".
  Ref<TextRenderer> MistakeLabel;
  Ref<TextRenderer> LastPlayedLabel;
  // Optional: shows the level the next visit starts at.
  Ref<TextRenderer> StartLevelLabel;
  // The chart's buttons ("Start afresh" among them), and the question shown over the chart in
  // their stead: what would be lost, with a button that forgets and one that keeps.
  Ref<Object> Buttons;
  Ref<Object> ResetQuestion;
  float QuestionTime = 8;  // seconds an unanswered question stays
  float BarHeight = 1.5f;  // world units of the bar of the largest count
  float EmptyBar = 0.04f;  // world units of a bar of no count, so that its place shows
  float CountGap = 0.15f;  // world units between a bar's top and its count

  // Reads the progress again and draws it.
  void Refresh();
  // "Start afresh": asks whether to forget.
  void AskReset();
  // The answers: forget the station's progress, or keep it.
  void ResetProgress();
  void KeepProgress();
  bool Asking() const { return _askedFor >= 0; }
  // The next visit starts at the next level, after the last at the first.
  void NextStartLevel();

  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  void ShowQuestion(bool asking);

  double _askedFor = -1;  // seconds the question has been shown, -1 when it is not
};

}  // namespace cj
