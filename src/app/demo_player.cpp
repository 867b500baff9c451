#include "app/demo_player.hpp"

#include "clock/clock_hand_connector.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/input/input_state.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/ui/ui_button.hpp"

namespace cj {

namespace {
Vec2 OnCircle(Vec2 centre, float radius, float angleDeg) {
  float a = angleDeg * kDeg2Rad;
  return {centre.x - std::sin(a) * radius, centre.y + std::cos(a) * radius};
}

// The button whose click starts the cuckoo-clock game.
UIButton* CuckooButton(Runtime& runtime) {
  for (UIButton* b : runtime.FindComponents<UIButton>())
    for (auto& e : b->OnClick.Entries)
      if (e.Method.find("StartGameCuckoo") != std::string::npos) return b;
  return nullptr;
}
}  // namespace

void DemoPlayer::Release(Runtime& runtime) {
  if (_down) runtime.Service<InputState>().FingerUp(kFingerId, _lastScreen);
  _down = false;
  _phaseTime = 0;
}

void DemoPlayer::Feed(Runtime& runtime, float dt) {
  auto& input = runtime.Service<InputState>();
  Camera& camera = runtime.MainCamera();
  _phaseTime += dt;

  auto* clock = runtime.FindComponent<ClockHandConnector>();
  if (!clock) {
    // a tap on the game button, once the screen has settled
    UIButton* button = CuckooButton(runtime);
    if (!button) return Release(runtime);
    if (!_down && _phaseTime > kRestSeconds) {
      _lastScreen = camera.WorldToScreen(button->GetTransform().Position().xy());
      input.FingerDown(kFingerId, _lastScreen);
      _down = true;
      _phaseTime = 0;
    } else if (_down && _phaseTime > 0.1f) {
      Release(runtime);
    }
    return;
  }

  Transform& hand = clock->GetTransform();
  Vec2 centre = hand.Position().xy();
  if (!_down) {
    if (_phaseTime < kRestSeconds) return;
    // take the hand halfway along its length
    float length = 1.0f;
    if (auto* sprite = clock->GetObject().GetComponentInChildren<SpriteRenderer>())
      length = sprite->DrawSize().y * std::fabs(sprite->GetTransform().LossyScale().y) * 0.9f;
    _radius = length * 0.5f;
    _angle = hand.EulerAngles().z;
    _lastScreen = camera.WorldToScreen(OnCircle(centre, _radius, _angle));
    input.FingerDown(kFingerId, _lastScreen);
    _down = true;
    _phaseTime = 0;
    return;
  }
  if (_phaseTime > kDragSeconds) return Release(runtime);
  // forwards in time is clockwise: the angle falls
  _angle -= 360.0f * dt / kTurnSeconds;
  _lastScreen = camera.WorldToScreen(OnCircle(centre, _radius, _angle));
  input.FingerMove(kFingerId, _lastScreen);
}

}  // namespace cj
