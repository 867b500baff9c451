// SPDX-License-Identifier: MIT
#include "trains/car.hpp"

#include <cmath>

#include "rails/rail_curve.hpp"
#include "rails/slider.hpp"
#include "rails/slider_component.hpp"
#include "rails/world.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/transform.hpp"
#include "trains/i_train_engine.hpp"

namespace cj::Rails {

void Car::TakeSlider() {
  auto* component = GetObject().GetComponent<SliderComponent>();
  _slider = component ? &component->Slider() : nullptr;
  // a slider steered already (by a locomotive's driver) keeps its selector
  if (_slider && !_slider->CurveSelect())
    _slider->SetCurveSelect([this](const RailTransformPtr& currentPos, Direction advanceDirection) {
      return FollowRoute(currentPos, advanceDirection);
    });
}

// Taken at creation as well, so that a train laid out before its first frame can use it.
void Car::OnCreate() {
  TakeSlider();
}
void Car::OnStart() {
  TakeSlider();
}

RailTransformPtr Car::FollowRoute(const RailTransformPtr& currentPos,
                                  Direction advanceDirection) const {
  const ITrainEngine* engine = _engine.Get();
  if (!engine || !currentPos || !currentPos->Curve) return nullptr;
  const RailCurve* next =
      engine->Route().CurvePast(currentPos->Curve->GetFinishPoint(advanceDirection));
  return next ? PositionPastJoint(*currentPos, advanceDirection, next) : nullptr;
}

ISlider* Car::Slider() const {
  return _slider;
}

void Car::SetEngine(ITrainEngine* engine) {
  _engine.Reset(engine);
  if (!engine) {
    _engineDistance = 0;
    _engineDistanceSqr = 0;
    return;
  }
  const Transform& mine = GetTransform();
  const Transform& theirs = engine->GetTransform();
  _engineDistanceSqr = (mine.Position() - theirs.Position()).SqrLength();
  _engineDistance = std::sqrt(_engineDistanceSqr);
  // Compares the facings, not the rotations: a quaternion and its negative are the same
  // rotation, and two rotations half a turn apart have a dot product of about zero, so the
  // quaternions' dot product cannot tell a car that faces the other way.
  _engineOrientationMultiplier = Vec3::Dot(mine.Forward(), theirs.Forward()) < 0 ? -1.0f : 1.0f;
}

void Car::OnUpdate() {
  ITrainEngine* engine = _engine.Get();
  if (!engine || !_slider) return;
  Car* engineCar = engine->Car();
  ISlider* engineSlider = engineCar ? engineCar->Slider() : nullptr;
  // the distance along the rails needs both positions: without either, this frame is skipped
  const RailTransformPtr& mine = _slider->Transform();
  if (!mine || !mine->Curve || !engineSlider) return;
  const RailTransformPtr& theirs = engineSlider->Transform();
  if (!theirs || !theirs->Curve) return;
  _slider->SetSpeed(engine->Speed() * _engineOrientationMultiplier);
  // Measured in world units, where the kept distance is: in each curve's local units the two
  // parts of a distance across a joint between curves of different scales would not add up.
  // The correction is then converted into the local units of the curve under this car.
  float d = World::Instance(GetRuntime()).GetWorldDistance(*mine, *theirs);
  // Toward the locomotive when too far, away when too close, whichever way the car faces: a car
  // laid ahead of its locomotive faces away from it, and a correction along its facing would
  // drive it off at every frame.
  float toward = FacingTowards(*mine, *theirs);
  const RailCurve* curve = mine->Curve.Get();
  const RailCurve* other = theirs->Curve.Get();
  if (curve != other && !curve->StartPoint.IsConnected(other) &&
      !curve->FinishPoint.IsConnected(other)) {
    // A long train on short curves: the locomotive is more than one joint away. Ways much
    // longer than the kept distance are not this train's.
    const World::RailWay way =
        World::Instance(GetRuntime()).FindWay(*mine, *theirs, 2 * _engineDistance + 1);
    if (way.Found) {
      d = way.Distance;
      const float towardProgress = way.LeavesThroughFinish ? 1.0f : -1.0f;
      toward = mine->Orientation == Direction::Forward ? towardProgress : -towardProgress;
    }
  }
  const float scaleX = curve->GetTransform().LossyScale().x;
  _correction = toward * (d - _engineDistance) / scaleX;
  _slider->Advance(_correction);
}

double Car::NextChangeIn() const {
  // a car follows its locomotive, and closes what is left of its distance
  ITrainEngine* engine = _engine.Get();
  return engine && (engine->Speed() != 0 || std::fabs(_correction) > 1e-5f) ? 0 : FrameDue::kNever;
}

float Car::FacingTowards(const RailTransform& mine, const RailTransform& theirs) {
  const RailCurve* curve = mine.Curve.Get();
  const RailCurve* other = theirs.Curve.Get();
  // +1 when the locomotive lies toward progress 1, -1 toward 0, by the joint the distance
  // measure uses (the start's first)
  float towardProgress;
  if (curve == other) {
    towardProgress = theirs.Progress < mine.Progress ? -1.0f : 1.0f;
  } else if (curve->StartPoint.IsConnected(other)) {
    towardProgress = -1;
  } else if (curve->FinishPoint.IsConnected(other)) {
    towardProgress = 1;
  } else {
    // not joined: the correction runs along the car's facing
    return 1;
  }
  return mine.Orientation == Direction::Forward ? towardProgress : -towardProgress;
}

Car* Car::GetNextCar(const Car* prevCar) const {
  if (prevCar == Link1.Get()) return Link2.Get();
  if (prevCar == Link2.Get()) return Link1.Get();
  throw ArgumentError("prevCar must be one of the linked cars.");
}

void Car::ForEachCar(const ForEachCarDelegate& callback) {
  callback(*this);
  const Car* prev = this;
  for (Car* car = Link1.Get(); car;) {
    // a ring: every car has been visited once
    if (car == this) return;
    callback(*car);
    Car* next = car->GetNextCar(prev);
    prev = car;
    car = next;
  }
  prev = this;
  for (Car* car = Link2.Get(); car;) {
    if (car == this) return;
    callback(*car);
    Car* next = car->GetNextCar(prev);
    prev = car;
    car = next;
  }
}

int Car::GetTrainLength() {
  int count = 0;
  ForEachCar([&count](Car&) { ++count; });
  return count;
}

void Car::DestroyTrain() {
  ForEachCar([this](Car& car) { Destroy(&car.GetObject()); });
}

}  // namespace cj::Rails
