#include "runtime/physics/collider_2d.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/physics/physics_world.hpp"

namespace cj {

void Collider2D::OnEnable() { Physics().Add(this); }

void Collider2D::OnDisable() {
  if (auto* world = GetRuntime().FindService<PhysicsWorld>()) world->Remove(this);
}

void Collider2D::OnDestroy() { OnDisable(); }

}  // namespace cj
