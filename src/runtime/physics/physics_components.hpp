// SPDX-License-Identifier: MIT
#pragma once
namespace cj {
class Registry;
// Rigid bodies, colliders and joints of the 2D physics, and the scenes' "physics" settings.
void RegisterPhysicsComponents(Registry& registry);
}  // namespace cj
