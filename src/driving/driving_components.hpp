// SPDX-License-Identifier: MIT
#pragma once
namespace cj {

class Registry;

// Registers the driving components (PathTracker, EngineDriver, EngineSounds) and the train
// components that they drive (Car, TrainSpawner).
void RegisterDrivingComponents(Registry& registry);

}  // namespace cj
