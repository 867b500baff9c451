// SPDX-License-Identifier: MIT
#include "trains/train_components.hpp"

#include "rails/rails_components.hpp"
#include "runtime/data/type_builder.hpp"
#include "trains/car.hpp"
#include "trains/train_description.hpp"
#include "trains/train_spawner.hpp"

namespace cj {

void Rails::TrainDescription::Fields(FieldTable<TrainDescription>& t) {
  t.Field("Cars", &TrainDescription::Cars);
}

void RegisterTrainComponents(Registry& registry) {
  if (!registry.FirstRegistration(RegisterTrainComponents)) return;
  RegisterRailsComponents(registry);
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
