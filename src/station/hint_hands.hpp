// SPDX-License-Identifier: MIT
#pragma once
// The help after a wrong answer: ghost hands, drawn over the child's own hands as dashed
// outlines, show the asked time on the dial for a while and fade, while the child's own hands
// stay where they are; a ghost that lies on one of the child's hands pulses, so that it still
// shows. After a second wrong answer for the same time, a mark on the dial's rim shows where
// the minute hand belongs and a halo the hour number the hour hand points at (two numbers when
// it belongs between them), until the answer is right. There is no penalty: the hint is the
// help.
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
  // Optional: the child's own hands, so that a ghost lying on one of them pulses.
  Ref<Object> HourHand;
  Ref<Object> MinuteHand;
  // Turned to the minute; its picture sits on the rim above the pivot.
  Ref<Object> RimMark;
  // Optional: turned to an hour; the picture sits on the hour number above the pivot. The
  // second marks the next number when the hour hand belongs between two.
  Ref<Object> HourMark;
  Ref<Object> NextHourMark;
  float ShowTime = 2.0f;  // seconds the ghost hands show fully
  float FadeTime = 0.5f;  // seconds they take to fade
  float GhostAlpha = 0.45f;
  float PulseTime = 0.9f;    // seconds a ghost on a real hand pulses: two beats
  float PulseScale = 1.35f;  // the ghost's scale at the height of a beat

  // Degrees within which a ghost counts as lying on a real hand.
  static constexpr float kOnAHand = 8.0f;

  void ShowGhost(const SimpleTime& time);
  // Marks the minute on the rim and the hour number (or numbers) of `time`.
  void MarkTime(const SimpleTime& time);
  void ClearMark();
  bool GhostShowing() const { return _shownFor >= 0; }
  // Whether the ghost hour or minute hand pulses for the time shown.
  bool HourGhostPulses() const { return _pulseHour; }
  bool MinuteGhostPulses() const { return _pulseMinute; }

  void OnCreate() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  // Whether a ghost turned to `angle` lies on one of the child's hands.
  bool OnARealHand(float angle) const;
  void Pulse(float scale);

  double _shownFor = -1;  // seconds since the ghost hands appeared, -1 when hidden
  bool _pulseHour = false;
  bool _pulseMinute = false;
};

}  // namespace cj
