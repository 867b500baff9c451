// SPDX-License-Identifier: MIT
#pragma once
namespace cj {
class Registry;
// The visual helpers: highlight sweeps, tint masks, material flips, particle bursts, spawners,
// event forwarding, children switched on by index and lines tied to scene nodes.
void RegisterFxComponents(Registry& registry);
}  // namespace cj
