// SPDX-License-Identifier: MIT
#pragma once
namespace cj {
class Registry;
// The clock toys: touch drag of physics bodies, the shaker, the animated torque, the dragger.
void RegisterToysComponents(Registry& registry);
}  // namespace cj
