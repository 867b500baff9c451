// SPDX-License-Identifier: MIT
#pragma once
// Play without a pointer, from the keyboard or a game controller (whose d-pad and buttons come in
// as the same keys): the arrow keys turn the minute hand a minute at a time (held: ever faster),
// Page Up and Page Down an hour; Tab (Shift+Tab back) moves a visible focus over the screen's
// buttons and tap areas; Space or Enter taps the focused one (a button is held down while the
// key is, so a grown-ups' door opens to a long hold), or, with nothing focused, swings the bell.
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"

namespace cj {

class ClockHandConnector;
class Component;
class LineRenderer;
class Rigidbody2D;
class UIButton;

class KeyboardPlay : public Component {
 public:
  // Optional: the clock whose minute hand the keys turn.
  Ref<ClockHandConnector> Clock;
  // Optional: the bell that Space and Enter swing, and how hard (degrees per second added to its
  // turn, clockwise: away from its bracket).
  Ref<Rigidbody2D> Bell;
  float BellSwing = 220;
  // A held arrow turns on after RepeatDelay seconds, first every RepeatInterval seconds and, the
  // longer it is held, down to every FastestInterval seconds.
  float RepeatDelay = 0.4f;
  float RepeatInterval = 0.12f;
  float FastestInterval = 0.02f;
  // The focus ring's colour and where it is drawn among the sprites.
  cj::Color FocusColor{1.0f, 0.55f, 0.05f, 1};
  int FocusSortingOrder = 8000;

  // What can take the focus now, in the scene's order: active buttons and tap areas.
  std::vector<Component*> Focusables() const;
  // The focused button or tap area, or null.
  Component* Focused() const { return _focused.Get(); }

  void OnCreate() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  void TurnWithKeys();
  void MoveFocus(int step);
  void Press();
  void ReleaseHeldButton();
  void DrawFocus();
  // The world box of a button's hit area or of a tap area's pictures.
  bool FocusBox(Component* target, Vec2& min, Vec2& max) const;

  Ref<Component> _focused;
  Ref<LineRenderer> _ring;
  Ref<UIButton> _held;     // the button a key holds down, clicked when the key is let go
  int _heldDirection = 0;  // -1, 0, 1: the arrow held now
  float _heldFor = 0;
  float _untilRepeat = 0;
};

}  // namespace cj
