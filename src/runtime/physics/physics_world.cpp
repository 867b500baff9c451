#include "runtime/physics/physics_world.hpp"

#include <algorithm>

#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/physics/collider_2d.hpp"

namespace cj {


PhysicsWorld::PhysicsWorld(Runtime&) {}

bool PhysicsWorld::InMask(const Collider2D& collider, int layerMask) {
  return ((1u << static_cast<unsigned>(collider.GetObject().Layer)) & static_cast<unsigned>(layerMask)) != 0;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) const {
  for (Collider2D* c : _colliders)
    if (InMask(*c, layerMask) && c->OverlapPoint(point)) return c;
  return nullptr;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, int layerMask) const {
  std::vector<Collider2D*> out;
  for (Collider2D* c : _colliders)
    if (InMask(*c, layerMask) && c->OverlapPoint(point)) out.push_back(c);
  return out;
}

void PhysicsWorld::Add(Collider2D* collider) {
  if (std::find(_colliders.begin(), _colliders.end(), collider) == _colliders.end()) _colliders.push_back(collider);
}

void PhysicsWorld::Remove(Collider2D* collider) { std::erase(_colliders, collider); }

}  // namespace cj
