// SPDX-License-Identifier: MIT
#pragma once
// Lays a train's cars out along the rails of a runtime.
#include "rails/rail_transform.hpp"
#include "runtime/core/math.hpp"

namespace cj {
class Runtime;
}

namespace cj::Rails {

class Car;
class TrainDescription;

// Lays out a train from `train`'s templates along the rails from the closest position to
// `position`, `numCars` cars facing `direction`; returns the head car or null. The locomotive's
// driver, a library above, is reached through ITrainEngine alone.
Car* SpawnTrain(Runtime& runtime, const TrainDescription& train, int numCars, const Vec3& position,
                Direction direction);

}  // namespace cj::Rails
