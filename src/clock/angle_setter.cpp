// SPDX-License-Identifier: MIT
#include "clock/angle_setter.hpp"

#include <algorithm>
#include <cmath>

#include "clock/clock_hand_connector.hpp"
#include "clock/dial.hpp"
#include "input/touch_keeper.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/physics/collider_2d.hpp"
#include "runtime/physics/layer_types.hpp"
#include "runtime/physics/physics_world.hpp"

namespace cj {

void AngleSetter::OnStart() {
  TouchKeeper::Listen(*this, [this](Touch& t) { OnTouchStarted(t); });
}

Vec2 AngleSetter::ScreenToWorld(Vec2 screen) const {
  return MainCamera().ScreenToWorldPoint(Vec3(screen.x, screen.y, 0)).xy();
}

float AngleSetter::FingerAngle() const {
  const Vec3 pivot = GetTransform().Position();
  const float theta = std::atan2(_dragPosition.y - pivot.y, _dragPosition.x - pivot.x) * kRad2Deg;
  return theta - AngleOffset;
}

ClockHandConnector* AngleSetter::Connector() const {
  Object* hand = Rotatee.Get();
  return hand ? hand->GetComponent<ClockHandConnector>() : nullptr;
}

void AngleSetter::OnTouchStarted(Touch& touch) {
  // a disabled setter takes no finger: the clock holds a time that is being asked
  if (!IsEnabled()) return;
  _dragPosition = ScreenToWorld(touch.Position());
  // the hit test is made once: afterwards the finger may leave the hit area and still turns
  Collider2D* hit = Physics().OverlapPoint(_dragPosition, LayerTypes::Draggable);
  if (!hit || &hit->GetObject() != &GetObject()) return;  // a child's collider does not count
  // the nearer hand by angle; the hour hand only near the centre, where it is drawn
  const float finger = FingerAngle();
  Object* hour = HourHand.Get();
  Object* minute = Rotatee.Get();
  // the angle between the finger and the hand it takes
  float toTaken =
      minute ? std::fabs(DeltaAngle(finger, minute->GetTransform().EulerAngles().z)) : 0.0f;
  Hold hold{touch.FingerId(), false, false};
  if (hour && minute && Connector()) {
    const float reach = (_dragPosition - GetTransform().Position().xy()).Length();
    const float toHour = std::fabs(DeltaAngle(finger, hour->GetTransform().EulerAngles().z));
    // where the hands lie on each other (12:00, 1:05, ...) the finger takes the big hand: the
    // hour hand only when it is clearly the nearer one
    hold.ByHours = reach <= HourHandReach && toHour + kHandsOverlap < toTaken;
    _lastHourAngle = hour->GetTransform().EulerAngles().z;
    if (hold.ByHours) toTaken = toHour;
  }
  hold.Following = !TapsLeaveTheHands || toTaken <= kOnTheHand;
  if (Hold* existing = FindHold(hold.FingerId))
    *existing = hold;
  else
    _holds.push_back(hold);
  _settleElapsed = -1;
  touch.OnDrag.Add(this, [this](Touch& t) { OnTouchDragged(t); });
  touch.OnRelease.Add(this, [this](Touch& t) { OnTouchEnded(t); });
}

AngleSetter::Hold* AngleSetter::FindHold(int fingerId) {
  for (Hold& h : _holds)
    if (h.FingerId == fingerId) return &h;
  return nullptr;
}

void AngleSetter::OnTouchDragged(Touch& touch) {
  _dragPosition = ScreenToWorld(touch.Position());
  Object* hand = Rotatee.Get();
  Hold* hold = FindHold(touch.FingerId());
  if (!hand || !hold || !IsEnabled()) return;
  if (!hold->Following) {
    const TouchKeeper* keeper = TouchKeeper::Instance(GetRuntime());
    if (keeper && keeper->IsTap(touch)) return;
    hold->Following = true;
    if (Object* hour = HourHand.Get()) _lastHourAngle = hour->GetTransform().EulerAngles().z;
  }
  if (!hold->ByHours) {
    if (ClockHandConnector* clock = Connector())
      clock->PointHandAt(FingerAngle());
    else
      hand->GetTransform().SetEulerAngles({0, 0, FingerAngle()});
    return;
  }
  // by hours: the hour hand's change of angle, twelve times over, turns the minute hand
  const float target = FingerAngle();
  const float change = DeltaAngle(_lastHourAngle, target);
  _lastHourAngle = target;
  if (ClockHandConnector* clock = Connector()) clock->TurnClockwise(-12.0f * change);
}

void AngleSetter::OnTouchEnded(Touch& touch) {
  const Hold* hold = FindHold(touch.FingerId());
  // a touch that never moved a hand leaves it standing as it stands
  const bool moved = hold && hold->Following;
  const bool byHours = hold && hold->ByHours;
  std::erase_if(_holds, [&](const Hold& h) { return h.FingerId == touch.FingerId(); });
  ClockHandConnector* clock = Connector();
  if (!moved || !_holds.empty() || !clock || SettleTime <= 0) return;
  // onto the nearest step, the shorter way: a whole minute, or, when the time was set by the
  // hour hand, the nearest step of the day's minutes (a whole hour, a half, a quarter, ...)
  const float step = byHours ? static_cast<float>(std::clamp(HourHandStep, 1, 60)) : 1.0f;
  const float now = (byHours ? 60.0f * static_cast<float>(clock->CountedHour()) : 0.0f) +
                    clock->Travel() / kDegreesPerMinute;
  _settleTurn = kDegreesPerMinute * (std::round(now / step) * step - now);
  _settleTurned = 0;
  _settleElapsed = 0;
}

void AngleSetter::OnUpdate() {
  if (_settleElapsed < 0) return;
  ClockHandConnector* clock = Connector();
  if (!clock) {
    _settleElapsed = -1;
    return;
  }
  _settleElapsed += Time().DeltaTime();
  const float t = std::min(1.0f, _settleElapsed / SettleTime);
  const float eased = t * t * (3 - 2 * t);
  clock->TurnClockwise(_settleTurn * eased - _settleTurned);
  _settleTurned = _settleTurn * eased;
  if (t >= 1) {
    _settleElapsed = -1;
    clock->SettleOnWholeMinute();
  }
}

double AngleSetter::NextChangeIn() const {
  return _settleElapsed < 0 ? FrameDue::kNever : 0;
}

}  // namespace cj
