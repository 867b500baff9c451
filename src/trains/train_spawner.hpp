// SPDX-License-Identifier: MIT
#pragma once
// Spawns one train where it stands, a fixed number of frames after it starts, then switches
// its object off.
#include "rails/rail_transform.hpp"
#include "runtime/core/component.hpp"
#include "trains/train_description.hpp"

namespace cj::Rails {

class TrainSpawner : public Component {
 public:
  TrainDescription Train;
  // The way the cars are laid out from the spawn point, along the spawn curve's progress.
  Direction SpawnDirection = Direction::Forward;
  // Frames; 0 spawns before the first frame, a negative delay never spawns.
  int SpawnDelay = 2;

  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  void Spawn();
  int _delayLeft = 0;
};

}  // namespace cj::Rails
