// SPDX-License-Identifier: MIT
// Fingers grab bodies of the physics world and pull them by mouse joints; short taps set "Tap".
#include <gtest/gtest.h>

#include <cmath>

#include "input/input_components.hpp"
#include "input/touch_keeper.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/anim/anim_components.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/physics/physics_components.hpp"
#include "runtime/physics/rigidbody_2d.hpp"
#include "toys/toys_components.hpp"

namespace cj {
namespace {

// A floor at y = 0, a light and a heavy crate on it, a sleeping one without an animator, a ball
// with one, a fixture the drag may not take, and a static post.
struct Toys : Harness {
  Toys() {
    RegisterAnimComponents(Reg());
    RegisterPhysicsComponents(Reg());
    RegisterInputComponents(Reg());
    RegisterToysComponents(Reg());
    Load(R"({"objects": [
      {"name": "Input", "components": [{"type": "TouchKeeper"}, {"type": "PhysicsMouseDrag"}]},
      {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider2D", "Size": [30, 1]}]},
      {"name": "Light", "position": [-4, 0.5, 0], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "Density": 0.1}]},
      {"name": "Heavy", "position": [-2, 0.5, 0], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "Density": 20}]},
      {"name": "Sleepy", "position": [0, 0.5, 0], "components": [{"type": "Rigidbody2D", "Awake": false}, {"type": "BoxCollider2D"}]},
      {"name": "Ball", "position": [2, 0.5, 0], "components": [{"type": "Rigidbody2D"},
        {"type": "CircleCollider2D", "Radius": 0.5}, {"type": "Animator"}]},
      {"name": "Ghost", "position": [4, 2, 0], "components": [{"type": "Rigidbody2D", "GravityScale": 0},
        {"type": "BoxCollider2D", "CategoryBits": 2, "MaskBits": 2}, {"type": "Animator"}]},
      {"name": "Post", "position": [6, 1, 0], "components": [{"type": "Rigidbody2D", "BodyType": "Static"},
        {"type": "BoxCollider2D", "Size": [0.5, 2]}, {"type": "Animator"}]}]})");
    Steps(30);  // everything settles
  }
  Vec2 Screen(Vec2 world) { return WorldToScreen(world); }
  void Down(int finger, Vec2 world) { Input().FingerDown(finger, Screen(world)); }
  void Move(int finger, Vec2 world) { Input().FingerMove(finger, Screen(world)); }
  void Up(int finger, Vec2 world) { Input().FingerUp(finger, Screen(world)); }
  Vec2 At(const char* name) { return Get<Rigidbody2D>(name)->Position(); }
  bool Tapped(const char* name) {
    return TraceContains(std::string("anim ") + name + " trigger Tap");
  }
};

TEST(PhysicsMouseDrag, HeavyAndLightBodiesFollowTheirFingersAlike) {
  Toys t;
  t.Down(1, {-4, 0.5f});
  t.Down(2, {-2, 0.5f});
  t.Step();
  for (int i = 1; i <= 30; ++i) {
    t.Move(1, {-4, 0.5f + i * 0.1f});
    t.Move(2, {-2, 0.5f + i * 0.1f});
    t.Step();
  }
  t.Steps(60);
  const Vec2 light = t.At("Light"), heavy = t.At("Heavy");
  EXPECT_NEAR(light.y, 3.5f, 0.05f);
  EXPECT_NEAR(heavy.y, light.y, 0.01f);
  // let go: both fall back to the floor
  t.Up(1, {-4, 3.5f});
  t.Up(2, {-2, 3.5f});
  t.Steps(90);
  EXPECT_NEAR(t.At("Light").y, 0.5f, 0.05f);
  EXPECT_NEAR(t.At("Heavy").y, 0.5f, 0.05f);
  EXPECT_TRUE(t.Errors().empty());
}

TEST(PhysicsMouseDrag, TouchesOnNothingOnStaticBodiesOrMaskedFixturesGrabAndTapNothing) {
  struct Case {
    const char* what;
    Vec2 at;
    const char* body;  // that must stay put
  } cases[] = {
      {"empty space", {-6, 3}, "Light"},
      {"a static body", {6, 1}, "Post"},
      {"a fixture whose mask lacks the drag's group", {4, 2}, "Ghost"},
  };
  for (const Case& c : cases) {
    Toys t;
    const Vec2 before = t.At(c.body);
    t.Down(1, c.at);
    t.Step();
    t.Move(1, c.at + Vec2{0, 2});
    t.Steps(5);
    t.Up(1, c.at + Vec2{0, 2});
    t.Steps(30);
    EXPECT_NEAR(t.At(c.body).y, before.y, 0.01f) << c.what;
    EXPECT_FALSE(t.Tapped("Post") || t.Tapped("Ghost") || t.Tapped("Ball")) << c.what;
  }
}

TEST(PhysicsMouseDrag, AShortTapSetsTapOnTheBodysAnimatorOrOnlyWakesIt) {
  Toys t;
  t.Down(1, {2, 0.5f});
  t.Steps(3);
  t.Up(1, {2, 0.5f});
  t.Step();
  EXPECT_TRUE(t.Tapped("Ball"));

  EXPECT_FALSE(t.Get<Rigidbody2D>("Sleepy")->IsAwake());
  t.Down(2, {0, 0.5f});
  t.Step();
  EXPECT_TRUE(t.Get<Rigidbody2D>("Sleepy")->IsAwake());
  t.Up(2, {0, 0.5f});
  t.Step();
  EXPECT_TRUE(t.Errors().empty());
  // a long press is no tap
  t.Down(3, {2, 0.5f});
  t.Steps(40);
  t.Up(3, {2, 0.5f});
  t.Step();
  int taps = 0;
  for (auto& line : t.TraceLines()) taps += line.find("anim Ball trigger Tap") != std::string::npos;
  EXPECT_EQ(taps, 1);
}

TEST(PhysicsMouseDrag, ABodyHeldByItsEdgeTurnsAsItFollows) {
  Toys t;
  t.Down(1, {-4.45f, 0.95f});  // the light crate's top left corner
  t.Step();
  for (int i = 1; i <= 20; ++i) {
    t.Move(1, {-4.45f - i * 0.05f, 0.95f + i * 0.15f});
    t.Step();
  }
  t.Steps(60);
  const float turn = std::fabs(t.Get<Rigidbody2D>("Light")->Rotation());
  EXPECT_GT(turn, 20.0f) << "hangs from its corner";
  // the grabbed point is under the finger
  const Vec2 corner = t.Get<Rigidbody2D>("Light")->LocalToWorld({-0.45f, 0.45f});
  EXPECT_NEAR(corner.x, -5.45f, 0.05f);
  EXPECT_NEAR(corner.y, 3.95f, 0.1f);
}

TEST(PhysicsMouseDrag, ABodyDestroyedWhileHeldLeavesTheFingerHoldingNothing) {
  Toys t;
  t.Down(1, {2, 0.5f});
  t.Step();
  t.Rt().Destroy(t.Find("Ball"));
  t.Move(1, {2, 3});
  t.Steps(3);
  t.Up(1, {2, 3});
  t.Steps(3);
  EXPECT_TRUE(t.Errors().empty());
}

// Inside a touch's start, after the drag has grabbed: destroys the body under the finger and
// puts a copy of it in its place, so that the grab's joint loses its body at once.
class Juggler : public Component {
 public:
  void OnStart() override {
    TouchKeeper::Instance(GetRuntime())->OnTouchStarted.Add(this, [this](Touch&) {
      Object* ball = GetRuntime().FindObject("Ball");
      if (!ball) return;
      GetRuntime().Instantiate(*ball)->SetName("Ball2");
      ball->SetActive(false);
      GetRuntime().Destroy(ball);
    });
  }
};

TEST(PhysicsMouseDrag, BodiesMadeAndDestroyedInsideATouchEventLeaveNothingDangling) {
  Toys t;
  t.Reg().Add<Juggler>("Juggler");
  t.Load(R"({"objects": [{"name": "Juggler", "components": [{"type": "Juggler"}]}]})");
  t.Step();
  t.Down(1, {2, 0.5f});
  t.Step();
  ASSERT_EQ(t.Find("Ball"), nullptr);
  for (int i = 1; i <= 10; ++i) {
    t.Move(1, {2, 0.5f + i * 0.2f});
    t.Step();
  }
  t.Up(1, {2, 2.5f});
  t.Steps(30);
  // the copy is a body of its own and lies where the ball was
  EXPECT_NEAR(t.At("Ball2").x, 2.0f, 0.05f);
  EXPECT_NEAR(t.At("Ball2").y, 0.5f, 0.05f);
  EXPECT_EQ(t.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace cj
