// SPDX-License-Identifier: MIT
#include "trains/spawn_train.hpp"

#include <algorithm>
#include <vector>

#include "rails/endpoint.hpp"
#include "rails/rail_curve.hpp"
#include "rails/slider.hpp"
#include "rails/slider_component.hpp"
#include "rails/world.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/transform.hpp"
#include "trains/car.hpp"
#include "trains/i_train_engine.hpp"
#include "trains/train_description.hpp"

namespace cj::Rails {

Car* SpawnTrain(Runtime& runtime, const TrainDescription& train, int numCars, const Vec3& position,
                Direction direction) {
  if (train.Cars.empty() || numCars < 1) return nullptr;
  RailTransformPtr start = World::Instance(runtime).GetClosestPosition(position);
  if (!start) return nullptr;
  // The layout crosses joints by the default route; each joint crossed is noted, and whether
  // the engine lay before it, so that the cars find their way back to the engine past it.
  struct LaidJoint {
    const Endpoint* exit;
    const RailCurve* entered;
    bool afterEngine;
  };
  std::vector<LaidJoint> joints;
  ITrainEngine* engine = nullptr;
  Slider layout;
  layout.SetCurveSelect(
      [&joints, &engine](const RailTransformPtr& position, Direction advanceDirection) {
        RailTransformPtr next = PositionPastJoint(*position, advanceDirection);
        if (next)
          joints.push_back({&position->Curve->GetFinishPoint(advanceDirection), next->Curve.Get(),
                            engine != nullptr});
        return next;
      });
  layout.Attach(start);
  const float s = direction == Direction::Forward ? 1.0f : -1.0f;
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
    ITrainEngine* carEngine = engine ? nullptr : object->GetComponent<ITrainEngine>();
    layout.Advance(s * car->Width / 2);
    object->GetTransform().SetPosition(layout.Transform()->WorldPosition());
    if (auto* slider = object->GetComponent<SliderComponent>()) slider->PutOnRails();
    if (carEngine) engine = carEngine;
    layout.Advance(s * car->Width / 2);
    if (previous) {
      car->Link1.Reset(previous);
      previous->Link2.Reset(car);
    }
    if (!head) head = car;
    previous = car;
  }
  if (engine) {
    // As if the engine had driven there: it left each curve toward the engine's side into the
    // next, the nearest joints last.
    TrainRoute& route = engine->Route();
    route.Clear();
    for (const LaidJoint& j : joints)
      if (!j.afterEngine) route.RecordCrossing(*j.exit, *j.entered);
    for (auto j = joints.rbegin(); j != joints.rend(); ++j) {
      if (!j->afterEngine) continue;
      for (const Ref<Endpoint>& slot : j->exit->Connections)
        if (const Endpoint* entry = slot.Get(); entry && entry->Owner == j->entered) {
          route.RecordCrossing(*entry, *j->exit->Owner);
          break;
        }
    }
  }
  if (head) head->ForEachCar([engine](Car& c) { c.SetEngine(engine); });
  return head;
}

}  // namespace cj::Rails
