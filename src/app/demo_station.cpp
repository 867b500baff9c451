// SPDX-License-Identifier: MIT
#include "app/demo_station.hpp"

#include <cmath>
#include <cstdlib>

#include "app/demo_finger.hpp"
#include "clock/clock_hand_connector.hpp"
#include "clock/dial.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "station/clock_hold.hpp"
#include "station/game_screen_trains.hpp"

namespace cj {

namespace {
constexpr const char* kRowIdle = "timetableitem_idle_active";

Vec2 OnCircle(Vec2 centre, float radius, float angleDeg) {
  float a = angleDeg * kDeg2Rad;
  return {centre.x - std::sin(a) * radius, centre.y + std::cos(a) * radius};
}

}  // namespace

void DemoStation::Feed(Runtime& runtime, float dt, DemoFinger& finger) {
  auto* game = runtime.FindComponent<GameScreenTrains>();
  if (!game) return;
  // the demo's play is no child's: it neither starts from the child's level nor adds to it
  game->RememberProgress = false;
  if (!game->HasStarted()) return;
  if (Animator* flow = game->GameFlow.Get(); flow && flow->GetBool("EndGame")) _sawVictory = true;
  _time += dt;
  if (_gesture != Gesture::None) return Continue(runtime, finger);
  if (_time >= kRestSeconds) Decide(runtime, *game, finger);
}

void DemoStation::Decide(Runtime& runtime, GameScreenTrains& game, DemoFinger& finger) {
  using State = GameScreenTrains::TrainState;
  Animator* row = nullptr;
  SimpleTime asked = game.ArrivalTime();
  if (game.GetTrainState() == State::None) {
    row = game.ArrivalNotifier.Get();
  } else if (game.GetTrainState() == State::Arrived) {
    row = game.DepartureNotifier.Get();
    asked = game.DepartureTime();
  } else {
    return;  // a train is on its way
  }
  if (_sawVictory && game.GetTrainState() == State::None) return StartPull(runtime, finger);
  // the row asks (and is not still shaking from the last answer)
  if (!row || !row->GetBool("Active") || !row->IsInState(kRowIdle)) return;
  if (game.GetTrainState() == State::None && game.CurrentRound() == GameScreenTrains::Round::Read)
    return DecideRead(runtime, game, finger);
  const ClockHandConnector* clock = game.MinuteHand.Get();
  if (!clock) return;
  // after a turn the bell is pulled, right or not
  if (_pullNext) return StartPull(runtime, finger);
  // the first arrival of a level is tried an hour early first
  if (game.GetTrainState() == State::None && game.NumStars() == 0 &&
      _wrongShownForLevel < game.Level()) {
    _wrongShownForLevel = game.Level();
    return StartTurn(runtime, game, asked.AddMinutes(11 * 60), finger);
  }
  if (DialTurnInMinutes(clock->GetSimpleTime(), asked) != 0)
    return StartTurn(runtime, game, asked, finger);
  StartPull(runtime, finger);
}

void DemoStation::DecideRead(Runtime& runtime, GameScreenTrains& game, DemoFinger& finger) {
  if (const ClockHold* hold = game.Hold.Get(); hold && hold->Turning()) return;
  const auto& cards = game.ShownCards();
  size_t pick = cards.size();
  for (size_t i = 0; i < cards.size(); ++i) {
    if (_wrongCardTapped
            ? cards[i].Right
            : !cards[i].Right && (pick == cards.size() || cards[i].Kind != Mistake::None))
      pick = i;
  }
  if (pick >= cards.size() || pick >= game.Cards.size()) return;
  const Animator* card = game.Cards[pick].Get();
  if (!card) return;
  if (_wrongCardTapped) {
    // the wrong card's help shows a while, and the right card waits for its own shake to end
    if (_time < kHelpSeconds || !card->IsInState(kRowIdle)) return;
    _wrongCardTapped = false;
  } else {
    _wrongCardTapped = true;
  }
  StartTap(runtime, card->GetTransform().Position().xy(), finger);
}

void DemoStation::StartTap(Runtime& runtime, Vec2 at, DemoFinger& finger) {
  finger.Down(runtime, at);
  _gesture = Gesture::Tap;
  _time = 0;
}

void DemoStation::StartTurn(Runtime& runtime, GameScreenTrains& game, const SimpleTime& target,
                            DemoFinger& finger) {
  const ClockHandConnector* clock = game.MinuteHand.Get();
  Transform& hand = clock->GetTransform();
  _centre = hand.Position().xy();
  float length = 1.0f;
  if (auto* sprite = clock->GetObject().GetComponent<SpriteRenderer>())
    length = sprite->DrawSize().y * std::fabs(hand.LossyScale().y) * 0.85f;
  _radius = length * 0.55f;
  _fromAngle = hand.EulerAngles().z;
  const int minutes = DialTurnInMinutes(clock->GetSimpleTime(), target);
  // forwards in time is clockwise: the angle falls; end a degree into the target minute
  float to = _fromAngle - 6.0f * static_cast<float>(minutes);
  _toAngle = std::round(to / 6.0f) * 6.0f - 1.0f;
  _turnSeconds = std::max(0.4f, kTurnSeconds * std::fabs(_toAngle - _fromAngle) / 360.0f);
  finger.Down(runtime, OnCircle(_centre, _radius, _fromAngle));
  _gesture = Gesture::Turn;
  _pullNext = true;
  _time = 0;
}

void DemoStation::StartPull(Runtime& runtime, DemoFinger& finger) {
  Object* handle = runtime.FindObject("BellHandle");
  if (!handle) return;
  _pullFrom = handle->GetTransform().Position().xy() + Vec2{0, -0.45f};
  finger.Down(runtime, _pullFrom);
  _gesture = Gesture::Pull;
  _pullNext = false;
  _time = 0;
}

void DemoStation::Continue(Runtime& runtime, DemoFinger& finger) {
  if (_gesture == Gesture::Tap) {
    if (_time < kTapSeconds) return;
  } else if (_gesture == Gesture::Turn) {
    float t = std::min(_time / _turnSeconds, 1.0f);
    finger.Move(runtime, OnCircle(_centre, _radius, _fromAngle + (_toAngle - _fromAngle) * t));
    // hold still for a few frames at the end, so that the clock reads the last angle
    if (_time < _turnSeconds + 0.1f) return;
  } else {
    float t = std::min(_time / kPullSeconds, 1.0f);
    finger.Move(runtime, _pullFrom + Vec2{0.35f * t, -1.3f * t});
    if (_time < kPullSeconds) return;
  }
  finger.Up(runtime);
  _gesture = Gesture::None;
  _time = 0;
}

}  // namespace cj
