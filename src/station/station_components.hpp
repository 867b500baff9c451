// SPDX-License-Identifier: MIT
#pragma once
namespace cj {

class Registry;

// The station game and its star block's helper.
void RegisterStationComponents(Registry& registry);

}  // namespace cj
