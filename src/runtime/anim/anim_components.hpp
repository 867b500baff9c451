// SPDX-License-Identifier: MIT
#pragma once
namespace cj {
class Registry;
// Animator.
void RegisterAnimComponents(Registry& registry);
}  // namespace cj
