// SPDX-License-Identifier: MIT
#pragma once
// A button: clicked by a tap that starts and ends inside its hit area, or by the primary mouse
// button pressed and released inside it. While pressed it shows a pressed look (scale and tint).
// A click runs OnClick (content callbacks), then Clicked (code listeners), then the enabled
// click-sound components of its object.
#include "runtime/core/event.hpp"
#include "runtime/data/callback_list.hpp"
#include "runtime/render/renderer.hpp"

namespace cj {

class UIButton : public Component {
 public:
  // World units, the hit box centred on HitCenter in the object's space; zero: the bounds of
  // the sprite renderers on this object and its children.
  Vec2 HitSize{0, 0};
  Vec2 HitCenter{0, 0};        // object-space units
  float PressedScale = 0.92f;  // the object's scale multiplies by this while pressed
  cj::Color PressedTint{0.85f, 0.85f, 0.85f, 1};  // multiplies the renderers' colour while pressed
  bool Interactable = true;
  CallbackList OnClick;

  Event<UIButton&> Clicked;

  // The button whose click is being handled, while its callbacks run; null otherwise.
  static UIButton* Current() { return _current; }

  // Clicks the button from code (callbacks, listeners and click sound, as a tap would).
  void Click();
  bool IsPressed() const { return _pressed; }
  // A key held on the button (the keyboard's focus) acts as a finger on it: pressed while held
  // (so that a hold-to-open door opens), a click when let go, unless told otherwise (the focus
  // moved away first).
  void KeyPress();
  void KeyRelease(bool click);
  // The hit area's width and height in the button's own space (zero without one).
  Vec2 LocalHitSize() const;
  // Whether a screen point (pixels, origin bottom left) is inside the hit area.
  bool HitTestScreen(Vec2 screen) const;

  void OnUpdate() override;
  double NextChangeIn() const override;
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);
  bool HitBox(Vec2& min, Vec2& max) const;
  static inline UIButton* _current = nullptr;
  bool _pressed = false;
  int _finger = -1;  // the finger that pressed it, -1: none
  bool _mouseDown = false;
  bool _keyDown = false;
  bool _mouseWasDown = false;
  Vec3 _restScale = Vec3::One();
  std::vector<std::pair<Ref<Renderer>, cj::Color>> _tinted;
};

}  // namespace cj
