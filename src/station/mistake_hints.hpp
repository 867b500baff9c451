// SPDX-License-Identifier: MIT
#pragma once
// The help that names a mistake in reading the clock, in pictures and in words: for swapped
// hands both hands glow and the voice says that the short hand shows the hour; for the hour
// of the nearest number the short hand glows, the two numbers it lies between light and the
// voice says where it stands; for the long hand's number read as minutes the minutes appear
// round the rim; for quarter past and to the half of the face the long hand belongs in is
// shaded. Each picture shows for a while, then goes; the sentence waits for the voice to be free.
#include <string>
#include <vector>

#include "clock/reading_mistakes.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class Object;
class TimeVoicePlayer;
class UIAlpha;

class MistakeHints : public Component {
 public:
  // Lights over the hands, turning with them.
  Ref<UIAlpha> HourGlow;
  Ref<UIAlpha> MinuteGlow;
  // Entry k lights the hour number k + 1.
  std::vector<Ref<Object>> NumberHalos;
  // The minutes 5, 10, ... 55 and 0 round the rim.
  Ref<Object> MinuteNumbers;
  // Shades the right half of the face when unturned, the left half turned by 180 degrees.
  Ref<Object> HalfShade;
  Ref<TimeVoicePlayer> Voice;
  float ShowTime = 5.0f;    // seconds a picture shows
  float PulseSpeed = 1.0f;  // glow pulses a second

  // Shows the help for `mistake` made with the time `asked`; None shows nothing.
  void Show(Mistake mistake, const SimpleTime& asked);
  void Clear();
  Mistake Showing() const { return _showing; }

  void OnCreate() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  Mistake _showing = Mistake::None;
  double _shownFor = 0;      // seconds
  std::string _pendingLine;  // the sentence still to say
};

}  // namespace cj
