// SPDX-License-Identifier: MIT
#include "trains/train_spawner.hpp"

#include <limits>

#include "runtime/core/object.hpp"
#include "runtime/core/transform.hpp"
#include "trains/spawn_train.hpp"

namespace cj::Rails {

void TrainSpawner::OnStart() {
  _delayLeft = SpawnDelay;
  if (_delayLeft == 0) Spawn();
}

void TrainSpawner::OnUpdate() {
  // stops counting far below zero instead of overflowing
  if (_delayLeft == std::numeric_limits<int>::min()) return;
  if (--_delayLeft == 0) {
    Spawn();
    GetObject().SetActive(false);
  }
}

double TrainSpawner::NextChangeIn() const {
  // it counts frames
  return _delayLeft > 0 ? 0 : FrameDue::kNever;
}

void TrainSpawner::Spawn() {
  SpawnTrain(GetRuntime(), Train, static_cast<int>(Train.Cars.size()), GetTransform().Position(),
             SpawnDirection);
}

}  // namespace cj::Rails
