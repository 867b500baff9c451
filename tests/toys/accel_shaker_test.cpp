// SPDX-License-Identifier: MIT
// The shaker pushes its body by changes of the device's x acceleration and answers strong pushes
// with the day or the night sound; the animated torque turns its body.
#include "toys/accel_shaker.hpp"

#include <gtest/gtest.h>

#include "clock/clock_components.hpp"
#include "clock/hour_trigger.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/audio/audio_components.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/physics/physics_components.hpp"
#include "runtime/physics/rigidbody_2d.hpp"
#include "sound/sound_components.hpp"
#include "toys/animated_torque.hpp"
#include "toys/toys_components.hpp"

namespace cj {
namespace {

// A scene without gravity, so that the toy moves by the shaker's push alone. The day and night
// sounds have different object names, which lets the trace tell them apart, and the clock is put
// at noon, so a test that sets no time expects the day sound.
struct Shaker : Harness {
  // This text is spliced into the AccelShaker's JSON after a trailing comma, so it must hold at
  // least one field and no comma at its end. Leaving out a reference gives a toy without a sound
  // player or without a clock.
  explicit Shaker(
      const std::string& shakerFields = R"("SoundPlayer": "@Sounds", "Clock": "@Clock")") {
    RegisterAudioComponents(Reg());
    RegisterSoundComponents(Reg());
    RegisterPhysicsComponents(Reg());
    RegisterClockComponents(Reg());
    RegisterToysComponents(Reg());
    Rt().Service<Assets>().SetRoot(std::string(CJ_SOURCE_DIR) + "/tests/fixtures/clock");
    Load(R"({"physics": {"gravity": [0, 0]}, "objects": [
      {"name": "Sounds", "components": [{"type": "SoundPlayer", "Root": "@Sounds"}], "children": [
        {"name": "HourClick", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/tick.ogg"}]},
        {"name": "MinuteClick", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/tock.ogg"}]},
        {"name": "Giggle", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/tick.ogg"}]},
        {"name": "Snore", "components": [{"type": "AudioSource", "Clip": "sounds/clocktest/tock.ogg"}]}]},
      {"name": "Clock", "components": [{"type": "HourTrigger", "SoundPlayer": "@Sounds"}]},
      {"name": "Toy", "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D"},
        {"type": "AccelShaker", "DaytimeSoundName": "Giggle", "NighttimeSoundName": "Snore", )" +
         shakerFields + R"(}]}]})");
    SetTime(12, 0);
    Step();
  }
  // The clock at hour:minute on the 24-hour scale.
  void SetTime(int hour, int minute) {
    // The second argument falls by 6 for each minute: minute 59 gives 6 and minute 0 gives 360.
    Get<HourTrigger>("Clock")->SetState(hour, minute == 0 ? 360.0f : 360.0f - minute * 6.0f);
  }
  void Tilt(float x) { Input().SetAcceleration({x, -1, 0}); }
  // Counts whole trace lines since the fixture was made, so repeated calls return a running total
  // rather than the sounds since the last call.
  int Plays(const char* sound) {
    int n = 0;
    for (auto& l : TraceLines()) n += l == std::string("trace audio play Sounds/") + sound;
    return n;
  }
  AccelShaker* Shake() { return Get<AccelShaker>("Toy"); }
  // the clock here has no dial numbers, which it reports: only the toy's errors count
  std::vector<std::string> ToyErrors() {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    std::vector<std::string> out;
    for (auto& e : Errors())
      if (e.rfind("Toy:", 0) == 0) out.push_back(e);
    return out;
  }
};

TEST(AccelShaker, OnlyChangesOfTheSidewaysReadingPushAndOnlyStrongRightwardOnesSound) {
  struct Case {
    const char* what;
    float from, to;
    float push;
    int sounds;
  } cases[] = {
      {"lying still", 0, 0, 0, 0},
      {"a jerk of 1 g to the right", 0, 1, 2, 1},
      {"a jerk of 0.4 g: a push of 0.8, under the threshold", 0, 0.4f, 0.8f, 0},
      {"an equally strong jerk to the left", 0, -1, -2, 0},
  };
  // A new fixture per case keeps the sound count, the velocity and the last reading of one case
  // out of the next. The expected push is twice the change: 0.4 gives 0.8 and 1 gives 2.
  for (const Case& c : cases) {
    Shaker s;
    s.Tilt(c.from);
    s.Steps(70);  // over a second since creation
    s.Tilt(c.to);
    s.Step();
    EXPECT_FLOAT_EQ(s.Shake()->ShakerForce().x, c.push) << c.what;
    EXPECT_EQ(s.Shake()->ShakerForce().y, 0) << c.what;
    // The reading is the same as in the step before, so the change, and with it the push, drops to
    // zero.
    s.Step();
    EXPECT_EQ(s.Shake()->ShakerForce().x, 0) << c.what << ": held steady, no more push";
    EXPECT_EQ(s.Plays("Giggle"), c.sounds) << c.what;
    // Compares two truths, not two speeds: the body must move right exactly when the push was to
    // the right. For a push of zero or to the left it only has to be not moving right.
    EXPECT_EQ(s.Get<Rigidbody2D>("Toy")->Velocity().x > 0, c.push > 0) << c.what;
  }
}

TEST(AccelShaker, TwoJerksHalfASecondApartSoundOnce) {
  Shaker s;
  s.Steps(70);
  // Each round lasts 30 steps, so the rightward jerks fall on steps 71 and 101. The return to 0 is
  // a jerk to the left, which makes no sound whatever the time since the last one.
  for (int jerk = 0; jerk < 2; ++jerk) {
    s.Tilt(1);
    s.Step();
    s.Tilt(0);
    s.Steps(29);
  }
  EXPECT_EQ(s.Plays("Giggle"), 1);
  // The third jerk then comes on step 191, 90 steps after the second and 120 after the one that
  // sounded.
  s.Steps(60);
  s.Tilt(1);
  s.Step();
  EXPECT_EQ(s.Plays("Giggle"), 2) << "a second later it sounds again";
}

TEST(AccelShaker, AShakeInTheFirstSecondSounds) {
  Shaker s;
  s.Steps(5);
  s.Tilt(1);
  s.Step();
  EXPECT_EQ(s.Plays("Giggle"), 1);
}

TEST(AccelShaker, TheClockTellsTheDayFromTheNightSound) {
  struct Case {
    int hour, minute;
    const char* sound;
  } cases[] = {
      {5, 59, "Snore"}, {6, 0, "Giggle"}, {17, 59, "Giggle"}, {18, 0, "Snore"}, {0, 0, "Snore"}};
  // The cases sit on both sides of each change: day runs from 6:00 up to, but not including,
  // 18:00. Midnight, hour 0, counts as night.
  for (const Case& c : cases) {
    Shaker s;
    s.SetTime(c.hour, c.minute);
    s.Steps(70);
    s.Tilt(1);
    s.Step();
    EXPECT_EQ(s.Plays(c.sound), 1) << c.hour << ":" << c.minute;
    // With one play of the expected sound, a sum of 1 means that the other stayed silent.
    EXPECT_EQ(s.Plays("Giggle") + s.Plays("Snore"), 1);
  }
}

TEST(AccelShaker, WithoutASoundPlayerItOnlyPushesAndWithoutAClockItSaysSo) {
  Shaker silent(R"("Clock": "@Clock")");
  silent.Steps(70);
  silent.Tilt(1);
  silent.Step();
  EXPECT_EQ(silent.Plays("Giggle") + silent.Plays("Snore"), 0);
  EXPECT_GT(silent.Get<Rigidbody2D>("Toy")->Velocity().x, 0);
  EXPECT_EQ(silent.ToyErrors(), std::vector<std::string>{});

  // No further step is needed, because the constructor has already loaded the scene and stepped
  // once by the time the errors are read.
  Shaker lost(R"("SoundPlayer": "@Sounds")");
  EXPECT_EQ(lost.ToyErrors(),
            std::vector<std::string>{"Toy: AccelShaker needs a Clock to tell day from night"});
}

TEST(AnimatedTorque, ItsTorqueTurnsTheBodyEveryStep) {
  struct Case {
    float torque;
    int sign;  // of the turn: positive is counterclockwise
  } cases[] = {{0, 0}, {2, 1}, {-2, -1}};
  for (const Case& c : cases) {
    Harness h;
    RegisterPhysicsComponents(h.Reg());
    RegisterToysComponents(h.Reg());
    h.Load(
        R"({"physics": {"gravity": [0, 0]}, "objects": [{"name": "Wheel", "components": [{"type": "Rigidbody2D"},
        {"type": "CircleCollider2D"}, {"type": "AnimatedTorque"}]}]})");
    h.Get<AnimatedTorque>("Wheel")->Torque = c.torque;
    h.Steps(30);
    const float turn = h.Get<Rigidbody2D>("Wheel")->Rotation();
    // The difference of the two comparisons is 1, 0 or -1: a turn of -5 gives 0 - 1 = -1. Turns
    // within 0.1 either way count as none.
    EXPECT_EQ((turn > 0.1f) - (turn < -0.1f), c.sign) << c.torque;
  }
}

}  // namespace
}  // namespace cj
