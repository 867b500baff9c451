// SPDX-License-Identifier: MIT
#include "runtime/physics/physics_components.hpp"

#include "runtime/data/scene_loader.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/physics/box_collider_2d.hpp"
#include "runtime/physics/circle_collider_2d.hpp"
#include "runtime/physics/distance_joint_2d.hpp"
#include "runtime/physics/edge_collider_2d.hpp"
#include "runtime/physics/hinge_joint_2d.hpp"
#include "runtime/physics/physics_world.hpp"
#include "runtime/physics/polygon_collider_2d.hpp"
#include "runtime/physics/rigidbody_2d.hpp"

namespace cj {

template <>
struct EnumNames<BodyType2D> {
  static constexpr std::array<const char*, 3> kNames{"Static", "Kinematic", "Dynamic"};
};

namespace {

// T is the concrete collider, so the builder keeps its type while &T::Offset and the rest reach
// the members inherited from Collider2D. Nothing is returned, so a collider's own fields must be
// added before this call.
template <class T>
void ColliderFields(TypeBuilder<T> t) {
  t.Field("Offset", &T::Offset)
      .Field("Density", &T::Density)
      .Field("Friction", &T::Friction)
      .Field("Restitution", &T::Restitution)
      .Field("IsSensor", &T::IsSensor)
      .Field("CategoryBits", &T::CategoryBits)
      .Field("MaskBits", &T::MaskBits);
}

// Unlike ColliderFields this returns the builder, so a joint's own fields are chained after the
// shared ones.
template <class T>
TypeBuilder<T> JointFields(TypeBuilder<T> t) {
  return t.Field("ConnectedBody", &T::ConnectedBody)
      .Field("Anchor", &T::Anchor)
      .Field("ConnectedAnchor", &T::ConnectedAnchor)
      .Field("AutoConfigureConnectedAnchor", &T::AutoConfigureConnectedAnchor)
      .Field("EnableCollision", &T::EnableCollision);
}

// "physics": {"gravity": [x, y]}; a scene without it has the default gravity.
void ReadPhysicsSettings(Runtime& runtime, const Json* settings, LoadContext& ctx) {
  // Starting from the default means that null settings or an empty object reset the gravity,
  // instead of keeping what an earlier scene had set.
  Vec2 gravity = PhysicsWorld::kDefaultGravity;
  if (settings) {
    // Nothing below handles a bad value, so this check and the one for unknown keys count on Fail
    // to leave the function. Otherwise an unknown key's value would be read as gravity.
    if (!settings->is_object()) ctx.Fail("expected an object");
    for (auto& [key, value] : settings->items()) {
      // Set before the key check and the read, so that the context already holds the key when
      // either fails.
      ctx.FieldName = key;
      if (key != "gravity") ctx.Fail("unknown key");
      FieldCodec<Vec2>::Read(value, gravity, ctx);
    }
    // The context is used beyond this function; without this it would go on holding the last key
    // read.
    ctx.FieldName.clear();
  }
  runtime.Service<PhysicsWorld>().SetGravity(gravity);
}

}  // namespace

void RegisterPhysicsComponents(Registry& registry) {
  // The function's own address serves as the key, so a second call for the same registry returns
  // here and adds neither the types nor the settings reader again.
  if (!registry.FirstRegistration(RegisterPhysicsComponents)) return;
  registry.Add<Rigidbody2D>("Rigidbody2D")
      .Field("BodyType", &Rigidbody2D::BodyType)
      .Field("Mass", &Rigidbody2D::Mass)
      .Field("LinearDamping", &Rigidbody2D::LinearDamping)
      .Field("AngularDamping", &Rigidbody2D::AngularDamping)
      .Field("GravityScale", &Rigidbody2D::GravityScale)
      .Field("FixedRotation", &Rigidbody2D::FixedRotation)
      .Field("Bullet", &Rigidbody2D::Bullet)
      .Field("Awake", &Rigidbody2D::Awake)
      .Field("AllowSleep", &Rigidbody2D::AllowSleep)
      .Field("Interpolate", &Rigidbody2D::Interpolate)
      .Method("WakeUp", &Rigidbody2D::WakeUp);

  ColliderFields(registry.Add<CircleCollider2D>("CircleCollider2D")
                     .Field("Radius", &CircleCollider2D::Radius));
  ColliderFields(registry.Add<BoxCollider2D>("BoxCollider2D").Field("Size", &BoxCollider2D::Size));
  ColliderFields(registry.Add<PolygonCollider2D>("PolygonCollider2D")
                     .Field("Points", &PolygonCollider2D::Points));
  ColliderFields(registry.Add<EdgeCollider2D>("EdgeCollider2D")
                     .Field("Points", &EdgeCollider2D::Points)
                     .Field("Loop", &EdgeCollider2D::Loop));

  JointFields(registry.Add<HingeJoint2D>("HingeJoint2D"))
      .Field("UseLimits", &HingeJoint2D::UseLimits)
      .Field("LowerAngle", &HingeJoint2D::LowerAngle)
      .Field("UpperAngle", &HingeJoint2D::UpperAngle)
      .Field("UseMotor", &HingeJoint2D::UseMotor)
      .Field("MotorSpeed", &HingeJoint2D::MotorSpeed)
      .Field("MaxMotorTorque", &HingeJoint2D::MaxMotorTorque);
  JointFields(registry.Add<DistanceJoint2D>("DistanceJoint2D"))
      .Field("Distance", &DistanceJoint2D::Distance)
      .Field("AutoConfigureDistance", &DistanceJoint2D::AutoConfigureDistance)
      .Field("MaxDistanceOnly", &DistanceJoint2D::MaxDistanceOnly)
      .Field("Frequency", &DistanceJoint2D::Frequency)
      .Field("DampingRatio", &DistanceJoint2D::DampingRatio);

  Runtime& runtime = registry.GetRuntime();
  // The lambda refers to the Runtime itself, not to the registry or to a local object, so it
  // remains valid after this function returns, for as long as the Runtime lives.
  runtime.Service<SceneLoader>().AddSettings("physics",
                                             [&runtime](const Json* settings, LoadContext& ctx) {
                                               ReadPhysicsSettings(runtime, settings, ctx);
                                             });
}

}  // namespace cj
