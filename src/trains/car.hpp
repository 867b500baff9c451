// SPDX-License-Identifier: MIT
#pragma once
// One car of a train. The cars are a doubly linked chain (Link1, Link2); every car whose Engine
// is set follows the locomotive: it runs at the locomotive's speed, holds the distance along
// the rails that it had, in a straight line, when Engine was set, and takes the branch that the
// locomotive's route takes at every junction.
#include <functional>

#include "rails/i_slider.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj::Rails {

class ITrainEngine;

class Car : public Component {
 public:
  using ForEachCarDelegate = std::function<void(Car& thisCar)>;

  // The length of rail the car takes, in rail units.
  float Width = 0;
  // The neighbouring cars; a spawned train has Link1 toward the head and Link2 toward the tail.
  Ref<Car> Link1;
  Ref<Car> Link2;

  // The slider of the slider component on the same object, or null.
  ISlider* Slider() const;

  ITrainEngine* Engine() const { return _engine.Get(); }
  // Measures the distance to keep from the current placements of this car and the driver.
  void SetEngine(ITrainEngine* engine);

  // The neighbour on the other side of `prevCar`; throws ArgumentError when `prevCar` is not a
  // neighbour.
  Car* GetNextCar(const Car* prevCar) const;
  // This car, then the cars on its Link1 side from near to far, then those on its Link2 side.
  // A chain closed into a ring is visited once round.
  void ForEachCar(const ForEachCarDelegate& callback);
  int GetTrainLength();
  // Removes every car's object at the end of the frame.
  void DestroyTrain();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

  // The distance kept from the locomotive, straight world units, and its orientation factor.
  float EngineDistance() const { return _engineDistance; }
  float EngineOrientationMultiplier() const { return _engineOrientationMultiplier; }

 private:
  void TakeSlider();
  // +1 when moving the way `mine` faces takes it toward `theirs` along the rails, else -1; +1
  // for curves that are not joined.
  static float FacingTowards(const RailTransform& mine, const RailTransform& theirs);
  // The slider's curve selector: past a joint, the curve of the locomotive's route (null, the
  // default route, without an engine or where the route does not tell).
  RailTransformPtr FollowRoute(const RailTransformPtr& currentPos,
                               Direction advanceDirection) const;

  ISlider* _slider = nullptr;
  Ref<ITrainEngine> _engine;
  float _engineOrientationMultiplier = 1;
  float _engineDistance = 0;
  float _correction = 0;  // the last frame's step toward the kept distance
  float _engineDistanceSqr = 0;
};

}  // namespace cj::Rails
