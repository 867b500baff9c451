// The rail world's SpawnTrain: lays a train's cars out one after another along the rails.
#include <algorithm>

#include "rails/car.hpp"
#include "rails/i_train_engine.hpp"
#include "rails/slider.hpp"
#include "rails/slider_component.hpp"
#include "rails/train_description.hpp"
#include "rails/world.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/transform.hpp"

namespace cj::Rails {

Car* World::SpawnTrain(Runtime& runtime, const TrainDescription& train, int numCars, const Vec3& position,
                       Direction direction) {
  if (train.Cars.empty() || numCars < 1) return nullptr;
  RailTransformPtr start = GetClosestPosition(runtime, position);
  if (!start) return nullptr;
  // the layout crosses joints by the default route
  Slider layout;
  layout.Attach(start);
  const float s = direction == Direction::Forward ? 1.0f : -1.0f;
  ITrainEngine* engine = nullptr;
  Car* head = nullptr;
  Car* previous = nullptr;
  const int count = std::min(static_cast<int>(train.Cars.size()), numCars);
  for (int i = 0; i < count; ++i) {
    Object* tmpl = train.Cars[static_cast<size_t>(i)].Get();
    Car* car = tmpl ? tmpl->GetComponent<Car>() : nullptr;
    if (!car) {
      runtime.Log().Error("SpawnTrain: car template {0} has no Car", i);
      continue;
    }
    Object* object = runtime.Instantiate(*tmpl);
    car = object->GetComponent<Car>();
    if (!engine) engine = object->GetComponent<ITrainEngine>();
    layout.Advance(s * car->Width / 2);
    object->GetTransform().SetPosition(layout.Transform()->WorldPosition());
    if (auto* slider = object->GetComponent<SliderComponent>()) slider->PutOnRails();
    layout.Advance(s * car->Width / 2);
    if (previous) {
      car->Link1.Reset(previous);
      previous->Link2.Reset(car);
    }
    if (!head) head = car;
    previous = car;
  }
  if (head) head->ForEachCar([engine](Car& c) { c.SetEngine(engine); });
  return head;
}

}  // namespace cj::Rails
