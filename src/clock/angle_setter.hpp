#pragma once
// Lets a finger turn a clock hand: a touch that begins on this object's collider (on the
// Draggable layer) takes hold of the hand, and every frame until it is lifted the hand points
// from this object's position straight at the finger.
#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class Object;
class Touch;

class AngleSetter : public Component {
 public:
  // The hand that is turned, normally the minute hand.
  Ref<Object> Rotatee;
  // Direction in which the hand's picture points at rotation 0, degrees counterclockwise from
  // the screen's x axis (90: drawn pointing up at 12).
  float AngleOffset = 90;

  void OnStart() override;

  void OnTouchStarted(Touch& touch);
  void OnTouchDragged(Touch& touch);
  void OnTouchEnded(Touch& touch);

 private:
  Vec2 ScreenToWorld(Vec2 screen) const;

  // World position of the finger at the last touch event handled.
  Vec2 _dragPosition;
};

}  // namespace cj
