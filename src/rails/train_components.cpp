#include "rails/train_components.hpp"

#include "rails/car.hpp"
#include "rails/train_spawner.hpp"
#include "runtime/data/registry.hpp"

namespace cj {

void RegisterTrainComponents(Registry& registry) {
  if (!registry.FirstRegistration(RegisterTrainComponents)) return;
  using namespace Rails;
  registry.Add<Car>("Car")
      .Field("Width", &Car::Width)
      .Field("Link1", &Car::Link1)
      .Field("Link2", &Car::Link2)
      .Method("DestroyTrain", &Car::DestroyTrain);
  registry.Add<TrainSpawner>("TrainSpawner")
      .Field("Train", &TrainSpawner::Train)
      .Field("SpawnDirection", &TrainSpawner::SpawnDirection)
      .Field("SpawnDelay", &TrainSpawner::SpawnDelay);
}

}  // namespace cj
