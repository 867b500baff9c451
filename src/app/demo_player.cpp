// SPDX-License-Identifier: MIT
#include "app/demo_player.hpp"

#include "clock/clock_hand_connector.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/scene_manager.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/ui/ui_button.hpp"

namespace cj {

namespace {
Vec2 OnCircle(Vec2 centre, float radius, float angleDeg) {
  float a = angleDeg * kDeg2Rad;
  // Angles grow anticlockwise from 12: at 90 degrees the point is one radius to the left, at 9
  // o'clock.
  return {centre.x - std::sin(a) * radius, centre.y + std::cos(a) * radius};
}

UIButton* ButtonCalling(Runtime& runtime, const std::string& method) {
  for (UIButton* b : runtime.FindComponents<UIButton>())
    for (auto& e : b->OnClick.Entries)
      if (e.Method == method) return b;
  return nullptr;
}
}  // namespace

void DemoPlayer::Release(Runtime& runtime) {
  _finger.Up(runtime);
  _phaseTime = 0;
}

void DemoPlayer::Feed(Runtime& runtime, float dt) {
  const std::string& scene = runtime.Scenes().CurrentScene();
  if (scene != _scene) {
    // Judged before `_scene` is overwritten, since the victory counts only on leaving the station.
    // Leaving without one makes the demo tap the train button again.
    if (_scene == "GameTrains" && _station.SawVictory()) _playedStation = true;
    Release(runtime);
    _scene = scene;
    _sceneTime = 0;
  }
  _sceneTime += dt;
  _phaseTime += dt;
  if (_finished) return;

  if (scene == "GameCuckoo") {
    if (_sceneTime < kCuckooSeconds) return TurnTheClock(runtime, dt);
    _playedCuckoo = true;
    // A drag still held at this point is lifted by TapButton first; the tap follows after a full
    // rest.
    return TapButton(runtime, "GoBack");
  }
  if (scene == "GameTrains") return _station.Feed(runtime, dt, _finger);
  if (_playedStation) {
    _finished = _sceneTime > kRestSeconds;
    return;
  }
  TapButton(runtime, _playedCuckoo ? "StartGameTrains" : "StartGameCuckoo");
}

void DemoPlayer::TapButton(Runtime& runtime, const std::string& method) {
  UIButton* button = ButtonCalling(runtime, method);
  if (!button) return Release(runtime);
  // A tap takes several frames: down after 2 seconds, up once more than 0.1 seconds have passed.
  // If the scene stays the same, it is repeated.
  if (!_finger.IsDown() && _phaseTime > kRestSeconds) {
    _finger.Down(runtime, button->GetTransform().Position().xy());
    _phaseTime = 0;
  } else if (_finger.IsDown() && _phaseTime > 0.1f) {
    Release(runtime);
  }
}

void DemoPlayer::TurnTheClock(Runtime& runtime, float dt) {
  auto* clock = runtime.FindComponent<ClockHandConnector>();
  if (!clock) return;
  Transform& hand = clock->GetTransform();
  Vec2 centre = hand.Position().xy();
  if (!_finger.IsDown()) {
    if (_phaseTime < kRestSeconds) return;
    // take the hand halfway along its length
    float length = 1.0f;
    if (auto* sprite = clock->GetObject().GetComponentInChildren<SpriteRenderer>())
      length = sprite->DrawSize().y * std::fabs(sprite->GetTransform().LossyScale().y) * 0.9f;
    _radius = length * 0.5f;
    _angle = hand.EulerAngles().z;
    _finger.Down(runtime, OnCircle(centre, _radius, _angle));
    _phaseTime = 0;
    return;
  }
  if (_phaseTime > kDragSeconds) return Release(runtime);
  // forwards in time is clockwise: the angle falls
  _angle -= 360.0f * dt / kTurnSeconds;
  _finger.Move(runtime, OnCircle(centre, _radius, _angle));
}

}  // namespace cj
