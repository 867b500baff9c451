// SPDX-License-Identifier: MIT
#pragma once
// A harness with every component the clock uses, data from tests/fixtures/clock, and a small
// inline clock: sounds, a sound player, a cuckoo, a day animator with a time trigger at 6:00,
// twelve numbers, the two hands and a dial that the hand is dragged on.
#include <string>
#include <string_view>

#include "clock/clock_components.hpp"
#include "clock/clock_hand_connector.hpp"
#include "clock/hour_trigger.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/ui/localization.hpp"

namespace cj {

// Angles are in degrees, counterclockwise from 12, so a minuteAngle of 60 is ten to. With both
// proximity values at 0, standing near 12 forces no full hour.
struct ClockOptions {
  float minuteAngle = 0;  // the hand's angle in the scene
  float proximityAngle = 0;
  float proximityTime = 0;
  // How many numbers the hour trigger refers to; the scene holds twelve number objects whatever
  // this is.
  int numbers = 12;
  // put into the clock's object list before the hands (used for start-up order tests)
  std::string before;
  // Put in after the dial, the last object of the clock, so a text here must begin with a comma,
  // while `before` must end with one.
  std::string after;
};

// The search goes on behind the inserted text, so a `to` that contains `from` does not loop.
// `from` must not be empty, as an empty text is found again at every position.
inline void ReplaceAll(std::string& s, std::string_view from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

class ClockHarness {
 public:
  ClockHarness() {
    RegisterClockComponents(H.Reg());
    H.Rt().Service<Assets>().SetRoot(std::string(CJ_SOURCE_DIR) + "/tests/fixtures/clock");
    // the flip cards on the 24-hour scale, whatever the language's custom
    H.Rt().Prefs().SetInt("FlipClockHours", 24);
  }

  void LoadClock(const ClockOptions& o = {}) {
    std::string numbers, refs;
    for (int i = 0; i < 12; ++i)
      numbers += (i ? "," : "") + std::string(R"({"name": "N)") + std::to_string(i) +
                 R"(", "components": [{"type": "Animator"}]})";
    // The references run from N0, so an hour trigger with all twelve has "@Clock/Numbers/N0" to
    // "@Clock/Numbers/N11".
    for (int i = 0; i < o.numbers; ++i)
      refs += (i ? "," : "") + std::string(R"("@Clock/Numbers/N)") + std::to_string(i) + "\"";
    std::string scene = R"({"objects": [
      {"name": "Input", "components": [{"type": "TouchKeeper"}]},
      {"name": "Clock", "children": [
        {"name": "Sounds", "children": [
          {"name": "HourClick", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/tick.ogg"}]},
          {"name": "MinuteClick", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/tock.ogg"}]},
          {"name": "Chime", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/cuckoo.ogg"}]}]},
        {"name": "Player", "components": [{"type": "SoundPlayer", "Root": "@Clock/Sounds"}]},
        {"name": "Cuckoo", "components": [{"type": "Animator"}]},
        {"name": "Day", "components": [{"type": "Animator"},
          {"type": "AnimatorTimeTrigger", "TriggerTime": 6, "SoundPlayer": "@Clock/Player", "SoundName": "Chime"}]},
        {"name": "Numbers", "children": [%NUMBERS%]},
        %BEFORE%
        {"name": "HourHand", "components": [{"type": "HourTrigger", "Cuckoo": "@Clock/Cuckoo", "HourNumbers": [%REFS%],
          "DayAnimator": "@Clock/Day", "SoundPlayer": "@Clock/Player"}]},
        {"name": "MinuteHand", "rotation": %ANGLE%, "components": [{"type": "ClockHandConnector", "HourHand": "@Clock/HourHand",
          "ProximityAngle": %PANGLE%, "ProximityTime": %PTIME%}]},
        {"name": "Dial", "layer": 8, "components": [{"type": "CircleCollider2D", "Radius": 2},
          {"type": "AngleSetter", "Rotatee": "@Clock/MinuteHand"}]}
        %AFTER%]}]})";
    ReplaceAll(scene, "%NUMBERS%", numbers);
    ReplaceAll(scene, "%REFS%", refs);
    ReplaceAll(scene, "%BEFORE%", o.before);
    ReplaceAll(scene, "%AFTER%", o.after);
    // %ANGLE% does not match inside %PANGLE%, because there a P follows the percent sign. The
    // `before` and `after` texts are already in place, so a mark written in them is filled too.
    ReplaceAll(scene, "%ANGLE%", std::to_string(o.minuteAngle));
    ReplaceAll(scene, "%PANGLE%", std::to_string(o.proximityAngle));
    ReplaceAll(scene, "%PTIME%", std::to_string(o.proximityTime));
    H.Load(scene);
  }

  HourTrigger& Trigger() { return *H.Get<HourTrigger>("Clock/HourHand"); }
  ClockHandConnector& Connector() { return *H.Get<ClockHandConnector>("Clock/MinuteHand"); }
  Animator& Number(int i) { return *H.Get<Animator>("Clock/Numbers/N" + std::to_string(i)); }
  Animator& Cuckoo() { return *H.Get<Animator>("Clock/Cuckoo"); }
  Animator& Day() { return *H.Get<Animator>("Clock/Day"); }
  Transform& MinuteHand() { return H.Find("Clock/MinuteHand")->GetTransform(); }
  float HourHandAngle() { return H.Find("Clock/HourHand")->GetTransform().EulerAngles().z; }

  // Only whole lines count: a line with anything before or after the given text is not a match.
  // The count covers all the lines the harness holds, so a test that wants only new ones takes a
  // difference.
  int CountTrace(std::string_view line) {
    int n = 0;
    for (auto& l : H.TraceLines()) n += l == line;
    return n;
  }
  // `sound` is the name of an object under Clock/Sounds, such as "Chime", not of its clip file.
  int Plays(std::string_view sound) {
    return CountTrace("trace audio play Clock/Sounds/" + std::string(sound));
  }

  Harness H;
};

}  // namespace cj
