#include "toys/toys_components.hpp"

#include "runtime/data/registry.hpp"
#include "toys/physics_mouse_drag.hpp"

namespace cj {

void RegisterToysComponents(Registry& registry) {
  registry.Add<PhysicsMouseDrag>("PhysicsMouseDrag")
      .Field("ForceMultiplier", &PhysicsMouseDrag::ForceMultiplier)
      .Field("CollisionGroup", &PhysicsMouseDrag::CollisionGroup);
}

}  // namespace cj
