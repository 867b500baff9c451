// SPDX-License-Identifier: MIT
#pragma once
namespace cj {
class Registry;
// Registers the components of every subsystem of the game.
void RegisterGameComponents(Registry& registry);
}  // namespace cj
