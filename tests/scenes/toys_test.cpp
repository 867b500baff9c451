// SPDX-License-Identifier: MIT
// The toys of the cuckoo clock as shipped: the scripted show (a fling, a tap, shakes by day and
// by night, the dragger), toys kept inside the screen and off the dial whatever is done to them,
// the minute hand keeping its finger, and runs that repeat bit for bit.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "clock/clock_hand_connector.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/input/script.hpp"
#include "runtime/physics/physics_world.hpp"
#include "runtime/physics/rigidbody_2d.hpp"
#include "scene_harness.hpp"

namespace cj {
namespace {

constexpr float kDt = 1.0f / 60.0f;
const Vec2 kDialCentre{-2.5f, 0.379f};
constexpr float kDialRadius = 1.65f;

struct Toys : SceneHarness {
  // The clock opened as its third time (no tutorial) at hour:minute on the device.
  explicit Toys(int hour = 10, int minute = 0) {
    H.Rt().Prefs().SetInt("NumStarts", 2);
    H.Rt().Device().OverrideTime({hour, minute, 0});
    H.LoadScene("GameCuckoo");
  }
  // Runs a script's input frame by frame, as the game does, until it quits or `frames` pass.
  void Play(Script& script, int frames, const std::function<void()>& everyFrame = {}) {
    for (int i = 0; i < frames; ++i) {
      bool quit = false;
      for (auto& e :
           script.Feed(H.Rt().Time().TimeSinceStart() + kDt, H.Input(), H.Rt().MainCamera()))
        quit |= e.What == ScriptEvent::Kind::Quit;
      H.Step(kDt);
      if (everyFrame) everyFrame();
      if (quit) return;
    }
  }
  std::vector<Rigidbody2D*> Bodies() { return H.Rt().FindComponents<Rigidbody2D>(); }
  std::vector<std::string> Info() {
    std::vector<std::string> out;
    for (auto& l : H.Log().Captured())
      if (l.level == LogLevel::Info && l.text.rfind("Drag", 0) == 0) out.push_back(l.text);
    return out;
  }
  // FNV-1a over the bits of every body's position, angle and velocity.
  uint64_t PoseHash() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float v) {
      uint32_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xFF)) * 1099511628211ull;
    };
    for (Rigidbody2D* rb : Bodies()) {
      const b2Body* b = rb->Body();
      mix(b->GetPosition().x), mix(b->GetPosition().y), mix(b->GetAngle());
      mix(b->GetLinearVelocity().x), mix(b->GetLinearVelocity().y), mix(b->GetAngularVelocity());
    }
    return h;
  }
};

Script ShowScript() {
  return Script::Load(std::string(CJ_SOURCE_DIR) + "/tests/scenes/scripts/toys_play.txt");
}

TEST(ToysTest, TheScriptedShowFlingsTapsShakesByDayAndNightAndDrags) {
  Toys t(17, 50);
  Script script = ShowScript();
  float highestBall = -10;
  t.Play(script, 60 * 12, [&] {
    highestBall = std::max(highestBall, t.H.Get<Rigidbody2D>("Toys/Ball")->Position().y);
  });
  EXPECT_GT(highestBall, 1.0f) << "the ball was flung up";
  EXPECT_EQ(t.CountTrace("trace anim Toys/Car/Body trigger Tap"), 1);
  EXPECT_EQ(t.CountTrace("trace audio play Sounds/Honk"), 1);
  EXPECT_EQ(t.CountTrace("trace audio play Sounds/ShakeDay"), 1);
  EXPECT_EQ(t.CountTrace("trace audio play Sounds/ShakeNight"), 1);
  EXPECT_EQ(t.CountTrace("trace anim Toys/Ball trigger Tap"), 0)
      << "the ball was held too long for a tap";
  EXPECT_EQ(t.Info(), (std::vector<std::string>{"Drag started", "Drag stopped", "Drag started",
                                                "Drag out of bounds - stopped"}));
  EXPECT_EQ(t.H.Errors(), std::vector<std::string>{});
}

TEST(ToysTest, ATapAnimatesTheToyAndLeavesItsPictureAsItWas) {
  Toys t;
  t.H.Steps(30);
  struct Case {
    const char* body;
    const char* sound;
  } cases[] = {{"Toys/Ball", "Boing"}, {"Toys/Car/Body", "Honk"}, {"Toys/Bell/Bell", "Ding"}};
  for (const Case& c : cases) {
    Object* art = t.H.Find(std::string(c.body) + "/Art");
    ASSERT_NE(art, nullptr) << c.body;
    const Vec3 scale = art->GetTransform().LocalScale();
    // a point well inside the toy, wherever it has got to
    Vec2 at = t.H.Get<Rigidbody2D>(c.body)->Position();
    if (std::string(c.body) == "Toys/Bell/Bell")
      at = t.H.Get<Rigidbody2D>(c.body)->LocalToWorld({0, -0.4f});
    t.Tap(at);
    t.H.Steps(60);
    EXPECT_EQ(t.CountTrace(std::string("trace audio play Sounds/") + c.sound), 1) << c.body;
    EXPECT_EQ(art->GetTransform().LocalScale(), scale) << c.body;
    EXPECT_NEAR(art->GetTransform().LocalEulerAngles().z, 0.0f, 0.01f) << c.body;
  }
}

TEST(ToysTest, ToysStayInsideTheScreenAndOffTheDialWhateverFingersDo) {
  Toys t;
  // every toy is pulled hard into the clock, held there, then flung at a corner of the screen
  struct Grab {
    const char* body;
    Vec2 flingTo;
  } grabs[] = {{"Toys/Ball", {7.9f, 4.4f}},
               {"Toys/Car/Body", {-7.9f, -4.4f}},
               {"Toys/Bell/Bell", {-7.9f, 4.4f}},
               {"Toys/Ball", {-7.9f, -4.4f}}};
  b2CircleShape dial;
  dial.m_radius = kDialRadius;
  const b2Transform dialAt(ToB2(kDialCentre), b2Rot(0));
  int frames = 0, violations = 0;
  auto check = [&] {
    ++frames;
    for (Rigidbody2D* rb : t.Bodies()) {
      if (rb->BodyType != BodyType2D::Dynamic) continue;
      for (b2Fixture* f = rb->Body()->GetFixtureList(); f; f = f->GetNext()) {
        const b2AABB box = f->GetAABB(0);
        const bool inside = box.lowerBound.x > -8.05f && box.upperBound.x < 8.05f &&
                            box.lowerBound.y > -4.55f && box.upperBound.y < 4.65f;
        const bool onDial =
            b2TestOverlap(f->GetShape(), 0, &dial, 0, rb->Body()->GetTransform(), dialAt);
        if (!inside || onDial) {
          if (violations++ < 5)
            ADD_FAILURE() << rb->GetObject().Path()
                          << (onDial ? " on the dial" : " off the screen");
        }
      }
    }
  };
  t.H.Steps(30);
  int finger = 1;
  for (const Grab& g : grabs) {
    const Vec2 from = t.H.Get<Rigidbody2D>(g.body)->Position();
    t.H.Input().FingerDown(finger, t.H.WorldToScreen(from));
    t.H.Step();
    for (int i = 1; i <= 20; ++i) {
      t.H.Input().FingerMove(finger, t.H.WorldToScreen(from + (kDialCentre - from) * (i / 20.0f)));
      t.H.Step();
      check();
    }
    for (int i = 0; i < 60; ++i) {
      t.H.Step();
      check();
    }
    for (int i = 1; i <= 3; ++i) {
      t.H.Input().FingerMove(
          finger, t.H.WorldToScreen(kDialCentre + (g.flingTo - kDialCentre) * (i / 3.0f)));
      t.H.Step();
      check();
    }
    t.H.Input().FingerUp(finger, t.H.WorldToScreen(g.flingTo));
    for (int i = 0; i < 180; ++i) {
      t.H.Step();
      check();
    }
    ++finger;
  }
  EXPECT_GT(frames, 1000);
  EXPECT_EQ(violations, 0);
  EXPECT_EQ(t.H.Errors(), std::vector<std::string>{});
}

TEST(ToysTest, AFingerOnTheMinuteHandTurnsTheHandNotAToy) {
  Toys t(10, 0);
  t.H.Steps(30);
  std::vector<Vec2> before;
  for (Rigidbody2D* rb : t.Bodies()) before.push_back(rb->Position());
  // from the hand's tip at 12 a quarter round to 3
  auto onDial = [](float minutes) {
    const float a = minutes / 60 * 2 * kPi;
    return Vec2{kDialCentre.x + 1.2f * std::sin(a), kDialCentre.y + 1.2f * std::cos(a)};
  };
  t.H.Input().FingerDown(4, t.H.WorldToScreen(onDial(0.3f)));
  t.H.Step();
  for (float m = 0.3f; m < 15; m += 0.5f) {
    t.H.Input().FingerMove(4, t.H.WorldToScreen(onDial(m)));
    t.H.Step();
  }
  t.H.Input().FingerUp(4, t.H.WorldToScreen(onDial(14.8f)));
  t.H.Step();
  const std::string shown =
      t.H.Get<ClockHandConnector>("Clock/MinuteHand")->GetSimpleTime().ToString();
  EXPECT_TRUE(shown == "10:14" || shown == "10:15") << shown;
  // nothing was grabbed: the toys are where they were, but for the car, which drives itself
  auto bodies = t.Bodies();
  for (size_t i = 0; i < bodies.size(); ++i) {
    if (bodies[i]->GetObject().Path().rfind("Toys/Car", 0) == 0) continue;
    EXPECT_NEAR(Vec2::Distance(bodies[i]->Position(), before[i]), 0.0f, 0.05f)
        << bodies[i]->GetObject().Path();
  }
}

// A mouse at rest on the ball, pressed and at once moved on within one frame: the press lands on
// the ball, which then follows the pointer.
TEST(ToysTest, AQuickGrabOfTheBallTakesItWhereThePressWas) {
  Toys t(10, 0);
  t.H.Steps(120);
  Rigidbody2D* ball = t.H.Get<Rigidbody2D>("Toys/Ball");
  const Vec2 start = ball->Position();
  const Vec2 at = t.H.WorldToScreen(start);
  const double now = t.H.Rt().Time().TimeSinceStart();
  auto line = [&](double dt, const char* what, float dx) {
    return fmt::format("at {} mouse {} {} {}\n", now + dt, what, at.x + dx, at.y);
  };
  Script script =
      Script::Parse(line(0.0, "move", 0) + line(0.05, "down", 0) + line(0.052, "move", 60) +
                    line(0.2, "move", 120) + line(0.4, "move", 160) + line(0.6, "up", 160));
  t.Play(script, 40);
  EXPECT_GT(ball->Position().x - start.x, 1.0f) << "the ball went along with the pointer";
}

TEST(ToysTest, TheSameInputGivesTheSameBodiesBitForBitAfterTenThousandSteps) {
  uint64_t hashes[2];
  for (uint64_t& hash : hashes) {
    Toys t(17, 50);
    t.H.Rt().Random().Seed(7);
    Script script = ShowScript();
    t.Play(script, 10000);
    while (t.H.Rt().Service<PhysicsWorld>().StepCount() < 10000) t.H.Step(kDt);
    ASSERT_EQ(t.H.Rt().Service<PhysicsWorld>().StepCount(), 10000);
    hash = t.PoseHash();
  }
  EXPECT_EQ(hashes[0], hashes[1]);
}

}  // namespace
}  // namespace cj
