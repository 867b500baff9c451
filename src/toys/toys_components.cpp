#include "toys/toys_components.hpp"

#include "runtime/data/type_builder.hpp"
#include "toys/physics_mouse_drag.hpp"
#include "toys/relative_angle_trigger.hpp"

namespace cj {

void RegisterToysComponents(Registry& registry) {
  registry.Add<RelativeAngleTrigger>("RelativeAngleTrigger")
      .Field("ObjectB", &RelativeAngleTrigger::ObjectB)
      .Field("TriggerAngle", &RelativeAngleTrigger::TriggerAngle)
      .Field("RelaxAngle", &RelativeAngleTrigger::RelaxAngle)
      .Method("Trigger", &RelativeAngleTrigger::Trigger);
  registry.Add<PhysicsMouseDrag>("PhysicsMouseDrag")
      .Field("ForceMultiplier", &PhysicsMouseDrag::ForceMultiplier)
      .Field("CollisionGroup", &PhysicsMouseDrag::CollisionGroup);
}

}  // namespace cj
