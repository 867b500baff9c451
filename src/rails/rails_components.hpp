// SPDX-License-Identifier: MIT
#pragma once
namespace cj {

class Registry;

// Registers the rail components: RailCurve, SliderComponent, SliderAnimator.
void RegisterRailsComponents(Registry& registry);

}  // namespace cj
