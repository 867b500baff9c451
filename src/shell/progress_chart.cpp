// SPDX-License-Identifier: MIT
#include "shell/progress_chart.hpp"

#include <algorithm>
#include <string>

#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/localization.hpp"
#include "settings/station_progress.hpp"
#include "shell/welcome_screen.hpp"

namespace cj {

void ProgressChart::OnStart() {
  WelcomeScreen::OnLanguageChanged.Add(this, [this] { Refresh(); });
  ShowQuestion(false);
  Refresh();
}

void ProgressChart::ShowQuestion(bool asking) {
  _askedFor = asking ? 0 : -1;
  if (Object* question = ResetQuestion.Get()) question->SetActive(asking);
  if (Object* buttons = Buttons.Get()) buttons->SetActive(!asking);
}

void ProgressChart::AskReset() {
  // without a question to show, nothing is forgotten on one tap
  if (!ResetQuestion) return;
  ShowQuestion(true);
}

void ProgressChart::KeepProgress() {
  ShowQuestion(false);
}

void ProgressChart::OnUpdate() {
  if (_askedFor < 0) return;
  _askedFor += Time().DeltaTime();
  if (_askedFor >= QuestionTime) ShowQuestion(false);
}

double ProgressChart::NextChangeIn() const {
  return _askedFor < 0 ? FrameDue::kNever : QuestionTime - _askedFor;
}

void ProgressChart::NextStartLevel() {
  StationProgress progress(Prefs(), Log());
  const int level = progress.Level(1, StationProgress::kLevels);
  progress.Save(level % StationProgress::kLevels + 1, 0);
  Refresh();
}

void ProgressChart::Refresh() {
  const StationProgress progress(Prefs(), Log());
  const auto& table = GetRuntime().Service<Localization>();
  auto mistakes = [&](int level) {
    int total = 0;
    for (const char* mistake : StationProgress::kMistakes)
      total += progress.Mistakes(level, mistake);
    return total;
  };
  int largest = 1;
  for (int level = 1; level <= StationProgress::kLevels; ++level)
    largest =
        std::max({largest, progress.FirstTry(level), progress.Hinted(level),
                  progress.FirstTry(level, true), progress.Hinted(level, true), mistakes(level)});
  auto draw = [&](const std::vector<Ref<Object>>& bars,
                  const std::vector<Ref<TextRenderer>>& counts, size_t index, int count) {
    const float height =
        std::max(BarHeight * static_cast<float>(count) / static_cast<float>(largest), EmptyBar);
    if (index < bars.size())
      if (Object* bar = bars[index].Get()) {
        Vec3 scale = bar->GetTransform().LocalScale();
        scale.y = height;
        bar->GetTransform().SetLocalScale(scale);
      }
    if (index < counts.size())
      if (TextRenderer* label = counts[index].Get()) {
        label->SetText(count > 0 ? std::to_string(count) : "");
        // the count stands on its bar
        Vec3 at = label->GetObject().GetTransform().LocalPosition();
        at.y = height + CountGap;
        label->GetObject().GetTransform().SetLocalPosition(at);
      }
  };
  for (int level = 1; level <= StationProgress::kLevels; ++level) {
    const size_t index = static_cast<size_t>(level - 1);
    draw(FirstTryBars, FirstTryCounts, index, progress.FirstTry(level));
    draw(HintedBars, HintedCounts, index, progress.Hinted(level));
    draw(ReadFirstTryBars, ReadFirstTryCounts, index, progress.FirstTry(level, true));
    draw(ReadHintedBars, ReadHintedCounts, index, progress.Hinted(level, true));
    draw(MistakeBars, MistakeCounts, index, mistakes(level));
  }
  auto filled = [&](const std::string& key, const std::string& value) {
    std::string text = table.Get(key);
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
  };
  if (TextRenderer* label = MistakeLabel.Get()) {
    const std::string most = progress.MostFrequentMistake();
    label->SetText(most.empty() ? table.Get("MistakeNoneYet")
                                : filled("MistakeMost", table.Get("Mistake" + most)));
  }
  if (TextRenderer* label = LastPlayedLabel.Get()) {
    const std::string date = progress.LastPlayed();
    label->SetText(filled(date.empty() ? "ProgressNeverPlayed" : "ProgressLastPlayed", date));
  }
  if (TextRenderer* label = StartLevelLabel.Get()) {
    std::string text = GetRuntime().Service<Localization>().Get("ProgressStartLevel");
    const std::string level = std::to_string(progress.Level(1, StationProgress::kLevels));
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, level);
    label->SetText(text);
  }
}

void ProgressChart::ResetProgress() {
  StationProgress(Prefs(), Log()).Reset();
  ShowQuestion(false);
  Refresh();
}

}  // namespace cj
