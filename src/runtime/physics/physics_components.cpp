#include "runtime/physics/physics_components.hpp"

#include "runtime/data/registry.hpp"
#include "runtime/physics/box_collider_2d.hpp"
#include "runtime/physics/circle_collider_2d.hpp"

namespace cj {

void RegisterPhysicsComponents(Registry& registry) {
  if (!registry.FirstRegistration(RegisterPhysicsComponents)) return;
  registry.Add<CircleCollider2D>("CircleCollider2D")
      .Field("Offset", &CircleCollider2D::Offset)
      .Field("Radius", &CircleCollider2D::Radius);
  registry.Add<BoxCollider2D>("BoxCollider2D").Field("Offset", &BoxCollider2D::Offset).Field("Size", &BoxCollider2D::Size);
}

}  // namespace cj
