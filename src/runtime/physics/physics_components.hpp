#pragma once
namespace cj {
class Registry;
// The 2D colliders.
void RegisterPhysicsComponents(Registry& registry);
}  // namespace cj
