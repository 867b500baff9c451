// SPDX-License-Identifier: MIT
// Every thing a child may tap answers with a motion and a sound, in the cuckoo game and on the
// welcome screen; the toys sound when they hit something (softer for a softer hit, a few times a
// second at most), and the bell rings when it swings.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/audio/audio_source.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/physics/rigidbody_2d.hpp"
#include "runtime/render/particle_system.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "scene_harness.hpp"
#include "toys/toy_sound.hpp"

namespace cj {
namespace {

// The middle of what a sprite shows, in the world.
Vec2 SpriteCentre(SceneHarness& s, const std::string& path) {
  auto* sprite = s.H.Get<SpriteRenderer>(path);
  EXPECT_NE(sprite, nullptr) << path;
  if (!sprite) return {};
  Vec2 a, b;
  sprite->LocalBounds(a, b);
  const Vec2 mid = (a + b) * 0.5f;
  return sprite->GetTransform().TransformPoint({mid.x, mid.y, 0}).xy();
}

struct Answer {
  const char* what;
  const char* sprite;  // tapped at the middle of this sprite, or at `at`
  Vec2 at;
  const char* sound;  // "trace audio play <sound>"
  // "trace:" a trace line fragment (an animation trigger), "particles:" the path of a particle
  // system that bursts, "squash:" the path of an object that shrinks while pressed
  std::string motion;
};

void ExpectAnswers(SceneHarness& s, const std::vector<Answer>& answers) {
  for (const Answer& a : answers) {
    s.H.Steps(40);  // the last answer's sounds and particles are over
    s.H.Rt().Trace().ClearLines();
    const Vec2 screen = s.H.WorldToScreen(a.sprite ? SpriteCentre(s, a.sprite) : a.at);
    const std::string kind = a.motion.substr(0, a.motion.find(':'));
    const std::string what = a.motion.substr(a.motion.find(':') + 1);
    Object* squashed = kind == "squash" ? s.H.Find(what) : nullptr;
    const float restScale = squashed ? squashed->GetTransform().LocalScale().x : 0;
    s.H.Input().FingerDown(1, screen);
    s.H.Steps(3);
    if (squashed) {
      EXPECT_LT(squashed->GetTransform().LocalScale().x, restScale) << a.what;
    }
    s.H.Input().FingerUp(1, screen);
    s.H.Step();
    EXPECT_GE(s.CountTrace(std::string("trace audio play ") + a.sound), 1) << a.what;
    if (kind == "particles") {
      auto* particles = s.H.Get<ParticleSystem>(what);
      ASSERT_NE(particles, nullptr) << what;
      EXPECT_GT(particles->ParticleCount(), 0) << a.what;
    } else if (kind == "trace") {
      EXPECT_GE(s.CountTrace(what), 1) << a.what;
    }
  }
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST(TapsAnswer, EverythingInTheCuckooGameAnswersATap) {
  SceneHarness s;
  s.H.Rt().Prefs().SetInt("NumStarts", 2);
  s.H.Rt().Device().OverrideTime({11, 0, 0});
  s.H.LoadScene("GameCuckoo");
  s.H.Steps(30);
  ExpectAnswers(
      s, {{"the sun", "Day/Sun/Picture", {}, "Sounds/Sparkle", "trace:Day/Sun trigger Tap"},
          {"a cloud", "Day/Clouds/Cloud1/Picture", {}, "Sounds/Whoosh", "trace:Cloud1 trigger Tap"},
          {"the tree", nullptr, {-5.86f, -1.9f}, "Sounds/Rustle", "particles:Tree/Leaves"},
          {"the cuckoo's door",
           "Clock/Cuckoo/DoorLeft/Picture",
           {},
           "Sounds/Knock",
           "trace:Cuckoo/DoorLeft trigger Tap"},
          {"the pendulum",
           nullptr,
           {-2.5f, -2.9f},
           "Sounds/MinuteClick",
           "trace:Pendulum/Tap trigger Tap"},
          {"a weight", nullptr, {-3.4f, -3.6f}, "Sounds/Clunk", "trace:WeightLeft trigger Tap"},
          {"the flip clock", "FlipClock", {}, "Sounds/MinuteClick", "squash:FlipClock"},
          {"the grass", nullptr, {-5.0f, -4.3f}, "Sounds/Rustle", "particles:Grass/Leaves"},
          {"the sky", nullptr, {-6.0f, 3.5f}, "Sounds/Sparkle", "particles:Sky/Sparkles"}});
}

TEST(TapsAnswer, TheWelcomeScreensGrassAndSpeechBubbleAnswer) {
  SceneHarness s;
  s.H.LoadScene("Welcome");
  s.H.Steps(30);
  ExpectAnswers(s,
                {{"the grass", nullptr, {2.0f, -4.0f}, "Sounds/Rustle", "particles:Grass/Leaves"},
                 {"the speech bubble", "Main/Bubble", {}, "Sounds/Pop", "squash:Main/Bubble"}});
}

struct ToysSound : ::testing::Test {
  ToysSound() {
    s.H.Rt().Prefs().SetInt("NumStarts", 2);
    s.H.Rt().Device().OverrideTime({10, 0, 0});
    s.H.LoadScene("GameCuckoo");
    s.H.Steps(120);  // everything has come to rest
    s.H.Rt().Trace().ClearLines();
  }
  Rigidbody2D& Ball() { return *s.H.Get<Rigidbody2D>("Toys/Ball"); }
  // Throws the ball down onto the floor from where it lies and returns the bump's volume.
  float Drop(float speed) {
    Ball().SetVelocity({0, -speed});
    auto& bump = *s.H.Get<AudioSource>("Sounds/Bump");
    const int before = s.CountTrace("trace audio play Sounds/Bump");
    for (int i = 0; i < 30 && s.CountTrace("trace audio play Sounds/Bump") == before; ++i)
      s.H.Step();
    EXPECT_GT(s.CountTrace("trace audio play Sounds/Bump"), before) << speed;
    s.H.Steps(60);
    return bump.Volume;
  }
  SceneHarness s;
};

TEST_F(ToysSound, ABouncingBallSoundsSofterForASofterHit) {
  const float hard = Drop(9);
  const float soft = Drop(3);
  EXPECT_LT(soft, hard);
  EXPECT_GT(soft, 0);
}

TEST_F(ToysSound, NeverMoreThanAFewTimesASecond) {
  // the ball thrown about for two seconds, a new throw every frame
  for (int i = 0; i < 120; ++i) {
    Ball().SetVelocity({i % 2 ? 8.0f : -8.0f, i % 3 ? 8.0f : -8.0f});
    s.H.Step();
  }
  EXPECT_LE(s.H.Get<ToySound>("Toys/Ball")->SoundCount(), 2 * 4);
  EXPECT_GE(s.H.Get<ToySound>("Toys/Ball")->SoundCount(), 2);
}

TEST_F(ToysSound, ASwingingBellRings) {
  auto& bell = *s.H.Get<Rigidbody2D>("Toys/Bell/Bell");
  bell.SetVelocity({6, 0});
  s.H.Steps(90);
  EXPECT_GE(s.CountTrace("trace audio play Sounds/BellRing"), 1);
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Ding"), 0) << "the tap's ding is its own";
}

}  // namespace
}  // namespace cj
