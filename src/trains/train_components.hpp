// SPDX-License-Identifier: MIT
#pragma once
namespace cj {

class Registry;

// Registers the train components: Car and TrainSpawner.
void RegisterTrainComponents(Registry& registry);

}  // namespace cj
