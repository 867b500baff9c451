// SPDX-License-Identifier: MIT
#pragma once
namespace cj {
class Registry;
// The welcome screen, the loading screen, the fader and the panels.
void RegisterShellComponents(Registry& registry);
}  // namespace cj
