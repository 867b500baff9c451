// SPDX-License-Identifier: MIT
#include "runtime/ui/ui_button.hpp"

#include <algorithm>

#include "runtime/core/camera.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/input/input_state.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/ui/ui_play_sound.hpp"

namespace cj {

namespace {
// Sets the button being clicked for the length of a scope, also when a callback throws.
struct CurrentScope {
  UIButton*& slot;
  UIButton* previous;
  // The previous button is kept for nested clicks: when a callback of one button clicks a second,
  // Current() names the second, then the first again.
  CurrentScope(UIButton*& s, UIButton* b) : slot(s), previous(s) { slot = b; }
  ~CurrentScope() { slot = previous; }
};
}  // namespace

void UIButton::Click() {
  CurrentScope scope(_current, this);
  for (UIPlaySound* sound : GetObject().GetComponents<UIPlaySound>())
    if (sound->IsActiveAndEnabled()) sound->Play();
  OnClick.Invoke(GetRuntime());
  Clicked.Invoke(*this);
}

// On false, min and max hold nothing usable. Both sides of HitSize must be positive for it to
// count, otherwise the sprites decide.
bool UIButton::HitBox(Vec2& min, Vec2& max) const {
  if (HitSize.x > 0 && HitSize.y > 0) {
    min = HitCenter - HitSize / 2;
    max = HitCenter + HitSize / 2;
    return true;
  }
  // the pictures of the button and its children, in the button's own space
  bool any = false;
  const Transform& self = GetTransform();
  for (SpriteRenderer* s : GetObject().GetComponentsInChildren<SpriteRenderer>()) {
    Vec2 a, b;
    s->LocalBounds(a, b);
    if (a == b) continue;
    const Transform& t = s->GetTransform();
    // All four corners are needed once a child is rotated: for a unit square turned by 45 degrees,
    // a and b alone land on one vertical line and would give a box of no width.
    for (Vec2 corner : {a, b, Vec2{a.x, b.y}, Vec2{b.x, a.y}}) {
      Vec2 p =
          &t == &self ? corner : self.InverseTransformPoint(t.TransformPoint(Vec3(corner))).xy();
      if (!any) {
        min = max = p;
        any = true;
      }
      min = {std::min(min.x, p.x), std::min(min.y, p.y)};
      max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
  }
  return any;
}

Vec2 UIButton::LocalHitSize() const {
  Vec2 min, max;
  if (!HitBox(min, max)) return {0, 0};
  return max - min;
}

bool UIButton::HitTestScreen(Vec2 screen) const {
  Vec2 min, max;
  if (!HitBox(min, max)) return false;
  Vec2 world = MainCamera().ScreenToWorld(screen);
  const Transform& t = GetTransform();
  // the pressed look scales the object; test against its resting size
  Vec3 local = t.InverseTransformPoint(Vec3(world));
  // At PressedScale 0.92 and a resting scale of 1, a point 0.95 from the centre comes out of the
  // inverse transform as about 1.03; times 0.92 it is 0.95 again, so the edge of the hit area
  // doesn't move under the pointer.
  if (_pressed && PressedScale > 0) local = local * PressedScale;
  return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

void UIButton::SetPressed(bool pressed) {
  // Without this, a second press in a row would save the shrunken scale as the resting one and
  // shrink it again, 0.92 to about 0.85.
  if (pressed == _pressed) return;
  _pressed = pressed;
  Transform& t = GetTransform();
  if (pressed) {
    _restScale = t.LocalScale();
    t.SetLocalScale(_restScale * PressedScale);
    _tinted.clear();
    for (Renderer* r : GetObject().GetComponentsInChildren<Renderer>()) {
      _tinted.emplace_back(Ref<Renderer>(r), r->Color);
      r->Color = {r->Color.r * PressedTint.r, r->Color.g * PressedTint.g,
                  r->Color.b * PressedTint.b, r->Color.a * PressedTint.a};
    }
  } else {
    t.SetLocalScale(_restScale);
    for (auto& [r, color] : _tinted)
      if (r) r->Color = color;
    _tinted.clear();
  }
}

void UIButton::KeyPress() {
  if (!Interactable || _keyDown) return;
  _keyDown = true;
  SetPressed(true);
}

void UIButton::KeyRelease(bool click) {
  if (!_keyDown) return;
  _keyDown = false;
  SetPressed(false);
  if (click && Interactable) Click();
}

void UIButton::OnUpdate() {
  InputState& in = Input();
  if (!Interactable) {
    SetPressed(false);
    _finger = -1;
    _mouseDown = false;
    _keyDown = false;
    _mouseWasDown = in.GetMouseButton(0);
    return;
  }
  bool fingerSeen = false;
  for (int i = 0; i < in.TouchCount(); ++i) {
    const RawTouch& touch = in.GetTouch(i);
    if (_finger < 0 && !_mouseDown && !_keyDown && touch.Phase == TouchPhase::Began &&
        HitTestScreen(touch.Position)) {
      _finger = touch.FingerId;
      fingerSeen = true;
      SetPressed(true);
    } else if (touch.FingerId == _finger) {
      fingerSeen = true;
      bool inside = HitTestScreen(touch.Position);
      if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
        _finger = -1;
        SetPressed(false);
        if (touch.Phase == TouchPhase::Ended && inside) Click();
      } else {
        SetPressed(inside);
      }
    }
  }
  if (_finger >= 0 && !fingerSeen) {
    _finger = -1;
    SetPressed(false);
  }

  // While touches are presented as the mouse, a finger would click twice: the mouse counts only
  // when no finger is down.
  bool down = in.GetMouseButton(0);
  if (in.TouchCount() == 0 && _finger < 0 && !_keyDown) {
    Vec2 pos = in.MousePosition();
    if (down && !_mouseWasDown && HitTestScreen(pos)) {
      _mouseDown = true;
      SetPressed(true);
    } else if (_mouseDown && down) {
      SetPressed(HitTestScreen(pos));
    } else if (_mouseDown && !down) {
      bool inside = HitTestScreen(pos);
      _mouseDown = false;
      SetPressed(false);
      if (inside) Click();
    }
  }
  _mouseWasDown = down;
}

double UIButton::NextChangeIn() const {
  // presses and clicks come with input; a press left over from a finger that went settles
  return _finger >= 0 || _mouseDown || IsPressed() ? 0 : FrameDue::kNever;
}

void UIButton::OnDisable() {
  SetPressed(false);
  _finger = -1;
  _mouseDown = false;
  _keyDown = false;
}

}  // namespace cj
