// SPDX-License-Identifier: MIT
#pragma once
namespace cj {
class Registry;
// The touch keeper, the simulated finger and the touch handler marker.
void RegisterInputComponents(Registry& registry);
}  // namespace cj
