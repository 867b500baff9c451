#include "station/hint_hands.hpp"

#include <algorithm>

#include "clock/dial.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/ui/ui_alpha.hpp"

namespace cj {

void HintHands::OnCreate() {
  if (UIAlpha* ghost = Ghost.Get()) {
    ghost->SetAlpha(0);
    ghost->GetObject().SetActive(false);
  }
  ClearMark();
}

void HintHands::ShowGhost(const SimpleTime& time) {
  if (Object* hand = GhostHourHand.Get())
    hand->GetTransform().SetLocalEulerAngles(
        {0, 0, HourHandAngle(time.Hour(), static_cast<float>(time.Minute()))});
  if (Object* hand = GhostMinuteHand.Get())
    hand->GetTransform().SetLocalEulerAngles(
        {0, 0, MinuteHandAngle(static_cast<float>(time.Minute()))});
  if (UIAlpha* ghost = Ghost.Get()) {
    ghost->GetObject().SetActive(true);
    ghost->SetAlpha(GhostAlpha);
  }
  _shownFor = 0;
}

void HintHands::MarkMinute(int minute) {
  if (Object* mark = RimMark.Get()) {
    mark->GetTransform().SetLocalEulerAngles({0, 0, MinuteHandAngle(static_cast<float>(minute))});
    mark->SetActive(true);
  }
}

void HintHands::ClearMark() {
  if (Object* mark = RimMark.Get()) mark->SetActive(false);
}

void HintHands::OnUpdate() {
  if (_shownFor < 0) return;
  _shownFor += Time().DeltaTime();
  const double fading = _shownFor - ShowTime;
  UIAlpha* ghost = Ghost.Get();
  if (fading < FadeTime) {
    if (ghost && fading > 0)
      ghost->SetAlpha(GhostAlpha * static_cast<float>(1.0 - fading / std::max(FadeTime, 0.01f)));
    return;
  }
  _shownFor = -1;
  if (ghost) {
    ghost->SetAlpha(0);
    ghost->GetObject().SetActive(false);
  }
}

}  // namespace cj
