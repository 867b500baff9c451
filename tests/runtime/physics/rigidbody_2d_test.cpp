// SPDX-License-Identifier: MIT
// Bodies in the scene's Box2D world: falling and resting, body types, moves from code, masses,
// collision filters, the fixed step and the interpolated drawn pose.
#include "runtime/physics/rigidbody_2d.hpp"

#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"
#include "runtime/physics/box_collider_2d.hpp"
#include "runtime/physics/circle_collider_2d.hpp"
#include "runtime/physics/physics_components.hpp"
#include "runtime/physics/physics_world.hpp"

namespace cj {
namespace {

constexpr float kStep = GameTime::kPhysicsStep;

// A floor 20 wide whose top is at y = 0, and whatever `objects` adds.
struct World : Harness {
  explicit World(const std::string& objects, const std::string& settings = "") {
    RegisterPhysicsComponents(Reg());
    Load(R"({)" + settings + R"("objects": [
      {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider2D", "Size": [20, 1]}]})" +
         (objects.empty() ? "" : ", " + objects) + "]}");
  }
  Rigidbody2D* Body(const char* name) { return Get<Rigidbody2D>(name); }
  Vec3 Pos(const char* name) { return Find(name)->GetTransform().Position(); }
};

const char* kBall = R"({"name": "Ball", "position": [0, 3, 0.5], "components": [
    {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "Radius": 0.5}]})";

TEST(Rigidbody2D, ADynamicBodyFallsOntoTheFloorRestsThereAndSleeps) {
  World w(kBall);
  w.Steps(20);
  EXPECT_LT(w.Pos("Ball").y, 3.0f);
  EXPECT_EQ(w.Pos("Ball").z, 0.5f) << "the object keeps its depth";
  w.Steps(180);
  EXPECT_NEAR(w.Pos("Ball").y, 0.5f, 0.02f);
  EXPECT_FALSE(w.Body("Ball")->IsAwake());
  // a sleeping body is left alone: its object is not written any more
  const long long before = w.Rt().Service<PhysicsWorld>().StepCount();
  const Vec3 rest = w.Pos("Ball");
  w.Steps(10);
  EXPECT_EQ(w.Rt().Service<PhysicsWorld>().StepCount(), before + 10);
  EXPECT_EQ(w.Pos("Ball"), rest);
  EXPECT_TRUE(w.Errors().empty());
}

TEST(Rigidbody2D, GravityIsASceneSetting) {
  World w(kBall, R"("physics": {"gravity": [0, 9.81]}, )");
  EXPECT_EQ(w.Rt().Service<PhysicsWorld>().Gravity(), (Vec2{0, 9.81f}));
  w.Steps(30);
  EXPECT_GT(w.Pos("Ball").y, 3.0f);
  // a scene without the setting has the default again
  w.Load(R"({"objects": []})");
  EXPECT_EQ(w.Rt().Service<PhysicsWorld>().Gravity(), PhysicsWorld::kDefaultGravity);
  Harness bad;
  RegisterPhysicsComponents(bad.Reg());
  EXPECT_THROW(
      {
        try {
          bad.Load(R"({"physics": {"gravity": 3}, "objects": []})");
        } catch (const LoadError& e) {
          EXPECT_STREQ(e.what(),
                       "inline.scene.json: physics: gravity: expected an array of 2 numbers");
          throw;
        }
      },
      LoadError);
}

TEST(Rigidbody2D, BodyTypesAndMovesFromCode) {
  World w(R"({"name": "Still", "position": [-5, 3, 0], "components": [
      {"type": "Rigidbody2D", "BodyType": "Static"}, {"type": "BoxCollider2D"}]},
    {"name": "Lift", "position": [5, 3, 0], "components": [
      {"type": "Rigidbody2D", "BodyType": "Kinematic"}, {"type": "BoxCollider2D"}]},
    {"name": "Box", "position": [0, 0.5, 0], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]})");
  w.Body("Lift")->SetVelocity({0, 1});
  w.Steps(60);
  EXPECT_EQ(w.Pos("Still"), (Vec3{-5, 3, 0}));
  EXPECT_NEAR(w.Body("Lift")->Position().y, 4.0f, 1e-4f)
      << "a kinematic body moves by its velocity only";
  EXPECT_NEAR(w.Body("Lift")->Position().x, 5.0f, 1e-5f);

  // moving or turning objects from code moves their bodies, of every type
  w.Find("Still")->GetTransform().SetPosition({-6, 2, 0});
  w.Find("Box")->GetTransform().SetPosition({0, 4, 0});
  w.Find("Box")->GetTransform().SetEulerAngles({0, 0, 30});
  w.Step();
  EXPECT_NEAR(w.Body("Still")->Position().x, -6.0f, 1e-5f);
  EXPECT_NEAR(w.Body("Box")->Position().y, 4.0f, 0.01f);
  EXPECT_NEAR(w.Body("Box")->Rotation(), 30.0f, 0.1f);
  // and the hit tests see them there at once, before any step
  w.Find("Still")->GetTransform().SetPosition({-8, 2, 0});
  EXPECT_EQ(w.Rt().Service<PhysicsWorld>().OverlapPoint({-8, 2}), w.Get<BoxCollider2D>("Still"));
}

TEST(Rigidbody2D, MassComesFromDensityUnlessSet) {
  World w(
      R"({"name": "Light", "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "Size": [2, 1], "Density": 0.5}]},
    {"name": "Heavy", "scale": [2, 2, 1], "components": [{"type": "Rigidbody2D", "Mass": 7}, {"type": "BoxCollider2D"}]},
    {"name": "Kin", "components": [{"type": "Rigidbody2D", "BodyType": "Kinematic", "Mass": 7}, {"type": "BoxCollider2D"}]})");
  EXPECT_FLOAT_EQ(w.Body("Light")->GetMass(), 1.0f);
  EXPECT_FLOAT_EQ(w.Body("Heavy")->GetMass(), 7.0f);
  EXPECT_FLOAT_EQ(w.Body("Kin")->GetMass(), 0.0f);
}

TEST(Rigidbody2D, CategoryAndMaskBitsDecideWhatCollidesAndSensorsPushNothing) {
  struct Case {
    const char* floorFields;
    bool rests;
  } cases[] = {
      {R"("CategoryBits": 1, "MaskBits": 65535)", true},
      {R"("CategoryBits": 4, "MaskBits": 65535)", false},  // the ball's mask lacks category 4
      {R"("CategoryBits": 1, "MaskBits": 4)", false},  // the floor's mask lacks the ball's category
      {R"("IsSensor": true)", false},
  };
  for (const Case& c : cases) {
    Harness h;
    RegisterPhysicsComponents(h.Reg());
    h.Load(std::string(R"({"objects": [{"name": "Floor", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider2D", "Size": [20, 1], )") +
           c.floorFields + R"(}]},
        {"name": "Ball", "position": [0, 1, 0], "components": [{"type": "Rigidbody2D"},
          {"type": "CircleCollider2D", "Radius": 0.5, "MaskBits": 3}]}]})");
    h.Steps(60);
    EXPECT_EQ(h.Find("Ball")->GetTransform().Position().y > 0.4f, c.rests) << c.floorFields;
    // the floor answers point queries whatever it collides with
    EXPECT_NE(h.Rt().Service<PhysicsWorld>().OverlapPoint({3, -0.5f}), nullptr) << c.floorFields;
  }
}

TEST(Rigidbody2D, TheFixedStepRunsFromAnAccumulatorAndALongFrameTakesFewSteps) {
  World w(kBall);
  auto& physics = w.Rt().Service<PhysicsWorld>();
  struct Case {
    float dt;
    int frames;
    long long steps;
  } cases[] = {
      {kStep, 6, 6},
      {kStep / 2, 6, 3},
      {kStep * 1.5f, 4, 6},
      {1.0f / 3.0f, 1, GameTime::kMaxPhysicsStepsPerFrame},  // not 20: the game must not freeze
  };
  for (const Case& c : cases) {
    const long long before = physics.StepCount();
    w.Steps(c.frames, c.dt);
    EXPECT_EQ(physics.StepCount() - before, c.steps) << c.dt;
    w.Steps(1, kStep * 0.001f);  // let the accumulator come back near 0
    w.Steps(2, kStep);
  }
}

TEST(Rigidbody2D, TheDrawnPoseLiesBetweenTheLastTwoSteps) {
  World w(R"({"name": "Puck", "position": [0, 5, 0], "components": [
      {"type": "Rigidbody2D", "GravityScale": 0}, {"type": "CircleCollider2D"}]},
    {"name": "Stiff", "position": [0, 8, 0], "components": [
      {"type": "Rigidbody2D", "GravityScale": 0, "Interpolate": false}, {"type": "CircleCollider2D"}]})");
  w.Body("Puck")->SetVelocity({6, 0});
  w.Body("Stiff")->SetVelocity({6, 0});
  w.Steps(2, kStep);  // two steps: the body is at x = 0.2, the previous step at 0.1
  EXPECT_NEAR(w.Body("Puck")->Position().x, 0.2f, 1e-4f);
  w.Step(kStep / 2);  // no step: half way from the previous step's pose to the last one's
  EXPECT_NEAR(w.Pos("Puck").x, 0.15f, 1e-4f);
  EXPECT_NEAR(w.Pos("Stiff").x, 0.2f, 1e-4f) << "without interpolation the last step's pose";
  w.Step(kStep / 2);  // a step: its previous pose is drawn
  EXPECT_NEAR(w.Pos("Puck").x, 0.2f, 1e-4f);
  EXPECT_NEAR(w.Body("Puck")->Position().x, 0.3f, 1e-4f);
  // moving the object from code wins over the interpolation
  w.Find("Puck")->GetTransform().SetPosition({-3, 5, 0});
  w.Step(kStep / 2);
  EXPECT_EQ(w.Pos("Puck").x, -3.0f);
  w.Step(kStep / 2);  // the step takes the body there, and it goes on at its speed
  EXPECT_NEAR(w.Body("Puck")->Position().x, -2.9f, 1e-4f);
}

}  // namespace
}  // namespace cj
