// SPDX-License-Identifier: MIT
#pragma once
namespace cj {
class Registry;
// The sound player and the animation events that play sounds by name.
void RegisterSoundComponents(Registry& registry);
}  // namespace cj
