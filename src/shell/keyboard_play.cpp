// SPDX-License-Identifier: MIT
#include "shell/keyboard_play.hpp"

#include <algorithm>

#include "clock/clock_hand_connector.hpp"
#include "input/tap_area.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/input/input_state.hpp"
#include "runtime/physics/rigidbody_2d.hpp"
#include "runtime/render/line_renderer.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/ui/ui_button.hpp"

namespace cj {

namespace {
constexpr float kDegreesPerMinute = 6;
constexpr float kRingMargin = 0.12f;  // world units around what is focused
}  // namespace

void KeyboardPlay::OnCreate() {
  Object* ring = GetRuntime().CreateObject("FocusRing", &GetObject());
  auto* line = ring->AddComponent<LineRenderer>();
  line->Loop = true;
  line->Width = 0.09f;
  line->Color = FocusColor;
  line->SortingOrder = FocusSortingOrder;
  line->Points.assign(4, Vec3{});
  ring->SetActive(false);
  _ring.Reset(line);
}

void KeyboardPlay::OnUpdate() {
  const InputState& in = Input();
  TurnWithKeys();
  if (in.GetKeyDown("Tab")) MoveFocus(in.GetKey("Left Shift") || in.GetKey("Right Shift") ? -1 : 1);
  if (in.GetKeyDown("Space") || in.GetKeyDown("Return") || in.GetKeyDown("Keypad Enter")) Press();
  ReleaseHeldButton();
  DrawFocus();
}

double KeyboardPlay::NextChangeIn() const {
  // keys and the focus it draws around what is focused, which moves only when that does
  return FrameDue::kNever;
}

void KeyboardPlay::TurnWithKeys() {
  ClockHandConnector* clock = Clock.Get();
  if (!clock) return;
  const InputState& in = Input();
  if (in.GetKeyDown("PageUp")) {
    clock->TurnClockwise(60 * kDegreesPerMinute);
    clock->HandPlaced();
  }
  if (in.GetKeyDown("PageDown")) {
    clock->TurnClockwise(-60 * kDegreesPerMinute);
    clock->HandPlaced();
  }
  const int direction = (in.GetKey("Right") || in.GetKey("Up") ? 1 : 0) -
                        (in.GetKey("Left") || in.GetKey("Down") ? 1 : 0);
  int steps = 0;
  if (direction != _heldDirection) {
    // a new press turns one minute at once; the repeat waits
    _heldDirection = direction;
    _heldFor = 0;
    _untilRepeat = RepeatDelay;
    steps = direction != 0;
  } else if (direction != 0) {
    _heldFor += Time().DeltaTime();
    _untilRepeat -= Time().DeltaTime();
    while (_untilRepeat <= 0) {
      ++steps;
      // the interval halves with every second the key is held, down to the fastest
      const float held = std::max(0.0f, _heldFor - RepeatDelay);
      _untilRepeat += std::max(FastestInterval, RepeatInterval / (1.0f + 2.0f * held));
    }
  }
  if (steps == 0) return;
  clock->TurnClockwise(static_cast<float>(direction * steps) * kDegreesPerMinute);
  clock->HandPlaced();
}

std::vector<Component*> KeyboardPlay::Focusables() const {
  std::vector<Component*> out;
  for (UIButton* b : GetRuntime().FindComponents<UIButton>())
    if (b->IsEnabled() && b->Interactable) out.push_back(b);
  for (TapArea* t : GetRuntime().FindComponents<TapArea>())
    if (t->IsEnabled()) out.push_back(t);
  return out;
}

void KeyboardPlay::MoveFocus(int step) {
  const std::vector<Component*> all = Focusables();
  if (all.empty()) {
    _focused.Reset();
    return;
  }
  const auto at = std::find(all.begin(), all.end(), _focused.Get());
  const int n = static_cast<int>(all.size());
  int index = at == all.end() ? (step > 0 ? 0 : n - 1)
                              : (static_cast<int>(at - all.begin()) + step + n) % n;
  _focused.Reset(all[static_cast<size_t>(index)]);
}

void KeyboardPlay::Press() {
  Component* focused = _focused.Get();
  // a focus on something that has gone away (a closed panel) counts as none
  if (focused && !focused->GetObject().ActiveInHierarchy()) focused = nullptr;
  if (auto* button = dynamic_cast<UIButton*>(focused)) {
    // held like a finger: it clicks when the key is let go, and a grown-ups' door opens to a
    // long hold
    button->KeyPress();
    _held.Reset(button);
    return;
  }
  if (auto* area = dynamic_cast<TapArea*>(focused)) {
    area->Tap();
    return;
  }
  if (Rigidbody2D* bell = Bell.Get()) {
    bell->WakeUp();
    bell->SetAngularVelocity(bell->AngularVelocity() - BellSwing);
  }
}

void KeyboardPlay::ReleaseHeldButton() {
  UIButton* button = _held.Get();
  if (!button) return;
  const InputState& in = Input();
  const bool keyHeld = in.GetKey("Space") || in.GetKey("Return") || in.GetKey("Keypad Enter");
  if (keyHeld && _focused.Get() == button) return;
  _held.Reset();
  // a focus moved on while the key was down lets go without a click, as a finger sliding off
  button->KeyRelease(/*click=*/_focused.Get() == button);
}

bool KeyboardPlay::FocusBox(Component* target, Vec2& min, Vec2& max) const {
  const Transform& t = target->GetTransform();
  Vec2 localMin, localMax;
  if (auto* button = dynamic_cast<UIButton*>(target); button && button->LocalHitSize().x > 0) {
    localMin = button->HitCenter - button->LocalHitSize() * 0.5f;
    localMax = button->HitCenter + button->LocalHitSize() * 0.5f;
  } else {
    bool any = false;
    for (SpriteRenderer* sprite : target->GetObject().GetComponentsInChildren<SpriteRenderer>()) {
      Vec2 a, b;
      sprite->LocalBounds(a, b);
      const Transform& st = sprite->GetTransform();
      for (Vec2 corner : {a, b, Vec2{a.x, b.y}, Vec2{b.x, a.y}}) {
        const Vec2 p = t.InverseTransformPoint(st.TransformPoint({corner.x, corner.y, 0})).xy();
        localMin = any ? Vec2{std::min(localMin.x, p.x), std::min(localMin.y, p.y)} : p;
        localMax = any ? Vec2{std::max(localMax.x, p.x), std::max(localMax.y, p.y)} : p;
        any = true;
      }
    }
    if (!any) return false;
  }
  bool first = true;
  for (Vec2 corner :
       {localMin, localMax, Vec2{localMin.x, localMax.y}, Vec2{localMax.x, localMin.y}}) {
    const Vec2 p = t.TransformPoint({corner.x, corner.y, 0}).xy();
    min = first ? p : Vec2{std::min(min.x, p.x), std::min(min.y, p.y)};
    max = first ? p : Vec2{std::max(max.x, p.x), std::max(max.y, p.y)};
    first = false;
  }
  return true;
}

void KeyboardPlay::DrawFocus() {
  LineRenderer* ring = _ring.Get();
  if (!ring) return;
  Component* focused = _focused.Get();
  Vec2 min, max;
  const bool shown =
      focused && focused->GetObject().ActiveInHierarchy() && FocusBox(focused, min, max);
  ring->GetObject().SetActive(shown);
  if (!shown) return;
  min = min - Vec2{kRingMargin, kRingMargin};
  max = max + Vec2{kRingMargin, kRingMargin};
  ring->Points = {{min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}};
}

}  // namespace cj
