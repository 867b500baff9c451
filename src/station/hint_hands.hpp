#pragma once
// The help after a wrong answer: faint ghost hands show the asked time on the dial for a while
// and fade, while the child's own hands stay where they are; after a second wrong answer for
// the same time a mark on the dial's rim shows where the minute hand belongs until the answer
// is right. There is no penalty: the hint is the help.
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class Object;
class SimpleTime;
class UIAlpha;

class HintHands : public Component {
 public:
  // The ghost hands' root; its alpha shows and fades them.
  Ref<UIAlpha> Ghost;
  // Drawn pointing at 12 when unturned, like the clock's own hands.
  Ref<Object> GhostHourHand;
  Ref<Object> GhostMinuteHand;
  // Turned to the minute; its picture sits on the rim above the pivot.
  Ref<Object> RimMark;
  float ShowTime = 2.0f;  // seconds the ghost hands show fully
  float FadeTime = 0.5f;  // seconds they take to fade
  float GhostAlpha = 0.45f;

  void ShowGhost(const SimpleTime& time);
  void MarkMinute(int minute);
  void ClearMark();
  bool GhostShowing() const { return _shownFor >= 0; }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  double _shownFor = -1;  // seconds since the ghost hands appeared, -1 when hidden
};

}  // namespace cj
