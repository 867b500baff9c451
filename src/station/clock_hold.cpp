// SPDX-License-Identifier: MIT
#include "station/clock_hold.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "clock/angle_setter.hpp"
#include "clock/clock_hand_connector.hpp"
#include "clock/time_voice_player.hpp"
#include "input/touch.hpp"
#include "input/touch_keeper.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/physics/collider_2d.hpp"
#include "runtime/physics/layer_types.hpp"
#include "runtime/physics/physics_world.hpp"

namespace cj {

void ClockHold::OnStart() {
  if (TouchKeeper* keeper = TouchKeeper::Instance(GetRuntime()))
    keeper->OnTouchStarted.Add(this, [this](Touch& t) { OnTouchStarted(t); });
}

void ClockHold::TurnTo(const SimpleTime& time) {
  ClockHandConnector* clock = Clock.Get();
  _held = true;
  _time = time;
  if (AngleSetter* setter = Setter.Get()) setter->SetEnabled(false);
  if (!clock) return;
  // the shorter way round: never more than six hours either way
  int minutes = ((time.IntervalInMinutes(clock->GetSimpleTime()) % 720) + 720) % 720;
  if (minutes > 360) minutes -= 720;
  const float seconds =
      MinTurnSeconds + HourTurnSeconds * static_cast<float>(std::abs(minutes)) / 60.0f;
  _turnLeft = seconds;
  _turnPerSecond = 6.0f * static_cast<float>(minutes) / seconds;
  _wiggleFor = -1;
  _wiggled = 0;
}

void ClockHold::Release() {
  if (_held && (Turning() || Wiggling())) Place();
  _held = false;
  _turnLeft = 0;
  _wiggleFor = -1;
  if (AngleSetter* setter = Setter.Get()) setter->SetEnabled(true);
}

void ClockHold::Place() {
  ClockHandConnector* clock = Clock.Get();
  if (!clock) return;
  // keep the half of the day the clock counts in
  const int afternoon = clock->CountedHour() >= 12 ? 12 : 0;
  clock->SetTime({_time.Hour() % 12 + afternoon, _time.Minute(), 0});
  _wiggled = 0;
}

void ClockHold::OnTouchStarted(Touch& touch) {
  const ClockHandConnector* clock = Clock.Get();
  if (!_held || !clock) return;
  const Vec2 at =
      MainCamera().ScreenToWorldPoint(Vec3(touch.Position().x, touch.Position().y, 0)).xy();
  const Collider2D* hit = Physics().OverlapPoint(at, LayerTypes::Draggable);
  if (!hit || &hit->GetObject() != &clock->GetObject()) return;
  if (!Turning()) _wiggleFor = 0;
  _sayOnDragOf = touch.FingerId();
  touch.OnDrag.Add(this, [this](Touch& t) {
    if (t.FingerId() != _sayOnDragOf || !_held) return;
    _sayOnDragOf = -1;
    if (TimeVoicePlayer* voice = Voice.Get()) voice->SayTime(_time);
  });
}

void ClockHold::OnUpdate() {
  ClockHandConnector* clock = Clock.Get();
  if (!_held || !clock) return;
  const float dt = static_cast<float>(Time().DeltaTime());
  if (Turning()) {
    const float step = std::min(dt, _turnLeft);
    _turnLeft -= step;
    clock->TurnClockwise(_turnPerSecond * step);
    if (!Turning()) Place();
    return;
  }
  if (!Wiggling()) return;
  _wiggleFor += dt;
  if (_wiggleFor >= WiggleSeconds) {
    _wiggleFor = -1;
    Place();
    return;
  }
  // two quick shakes clockwise of the held time and back
  const float phase = _wiggleFor / WiggleSeconds;
  const float to = WiggleDegrees * std::fabs(std::sin(phase * 2.0f * 3.14159265f));
  clock->TurnClockwise(to - _wiggled);
  _wiggled = to;
}

double ClockHold::NextChangeIn() const {
  return _held && Clock && (Turning() || Wiggling()) ? 0 : FrameDue::kNever;
}

}  // namespace cj
