// SPDX-License-Identifier: MIT
#include "driving/engine_driver.hpp"

#include <algorithm>
#include <cmath>

#include "driving/engine_driver_states.hpp"
#include "driving/path_tracker.hpp"
#include "rails/rail_curve.hpp"
#include "rails/slider.hpp"
#include "rails/slider_component.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/transform.hpp"
#include "trains/car.hpp"

namespace cj::Rails {

using OrderType = DriverOrder::OrderType;

EngineDriver::EngineDriver() = default;
// Defined here, where the state classes are included, because a unique_ptr needs the complete type
// to delete its object.
EngineDriver::~EngineDriver() = default;

void EngineDriver::OnStart() {
  Object& self = GetObject();
  _context.Locomotive = &self;
  _context.Driver = this;
  _context.Tracker = self.GetComponent<PathTracker>();
  auto* sliderComponent = self.GetComponent<SliderComponent>();
  // A locomotive without a slider component gets a null Follower; OnUpdate then runs the states
  // but sets no speed, and Speed() reports 0.
  _context.Follower = sliderComponent ? &sliderComponent->Slider() : nullptr;
  _context.Car = self.GetComponent<Rails::Car>();
  if (_context.Follower) {
    // The path's next curve, else the default route; either way the joint crossed goes into the
    // route that the cars follow.
    PathTracker* tracker = _context.Tracker;
    // Runs when the slider needs the curve after a joint. If neither the tracker nor the default
    // route has one, nothing is recorded and null is returned.
    _context.Follower->SetCurveSelect(
        [this, tracker](const RailTransformPtr& position, Direction direction) {
          RailTransformPtr next = tracker ? tracker->AdvanceCurve(position, direction) : nullptr;
          if (!next) next = PositionPastJoint(*position, direction);
          if (next)
            Route().RecordCrossing(position->Curve->GetFinishPoint(direction), *next->Curve);
          return next;
        });
  }
  // Has to follow the filling of _context, from which it takes the car.
  SetEngineToCars();
  BuildStateMachine();
}

// Creates all states before linking them, since the transitions hold plain pointers to their
// targets. The unique_ptr members own the states and must keep them for as long as the state
// machine is used.
void EngineDriver::BuildStateMachine() {
  _idle = std::make_unique<StateIdle>();
  _findPath = std::make_unique<StateFindPath>();
  _cruise = std::make_unique<StateCruise>();
  _approach = std::make_unique<StateApproachTarget>();
  _finish = std::make_unique<StateFinish>();
  _stop = std::make_unique<StateStop>();
  _reverse = std::make_unique<StateReverse>();
  // Wraps a member condition as a callable that takes the context, bound to this driver.
  auto bind = [this](bool (EngineDriver::*condition)(DriverContext&)) {
    return [this, condition](DriverContext& c) { return (this->*condition)(c); };
  };
  // the order of adding is the priority
  _cruise->Transitions.emplace_back(_approach.get(),
                                    bind(&EngineDriver::ConditionApproachDistance));
  _cruise->Transitions.emplace_back(_finish.get(), bind(&EngineDriver::ConditionReachedGoal));
  _cruise->Transitions.emplace_back(_reverse.get(), bind(&EngineDriver::ConditionReverseOrder));
  _approach->Transitions.emplace_back(_finish.get(), bind(&EngineDriver::ConditionReachedGoal));
  _approach->Transitions.emplace_back(_reverse.get(), bind(&EngineDriver::ConditionReverseOrder));
  // Among these transitions only idle tests for a Stop order; cruise and approach have no link to
  // the stop state.
  _idle->Transitions.emplace_back(_stop.get(), bind(&EngineDriver::ConditionStopOrder));
  _idle->Transitions.emplace_back(_reverse.get(), bind(&EngineDriver::ConditionReverseOrder));
  _idle->Transitions.emplace_back(_findPath.get(),
                                  bind(&EngineDriver::ConditionGotoOrderAndNoPath));
  _idle->Transitions.emplace_back(_cruise.get(), bind(&EngineDriver::ConditionHasPath));
  _stateMachine.DefaultState = _idle.get();
  _stateMachine.States = {_findPath.get(), _cruise.get(),  _approach.get(), _finish.get(),
                          _stop.get(),     _reverse.get(), _idle.get()};
  _stateMachine.CurrentState = _idle.get();
}

void EngineDriver::OnUpdate() {
  // Runs before the speed step, so a TargetSpeed changed by a state counts in the same frame.
  _stateMachine.Update(_context);
  ISlider* slider = _context.Follower;
  if (!slider) return;
  // Works on the magnitude; the sign is put back below from _driveInReverse. A reversal therefore
  // keeps the magnitude: a train at 3 goes on at about -3 instead of slowing through 0.
  float s = std::fabs(slider->Speed());
  const float step = Acceleration * Time().DeltaTime();
  if (s < TargetSpeed) {
    // The clamp stops the step at the target: from 0.9 with a step of 0.2 and a target of 1 the
    // speed becomes 1, not 1.1, so it doesn't swing around the target.
    s = std::min(s + step, TargetSpeed);
  } else if (s > TargetSpeed) {
    s = std::max(s - step, TargetSpeed);
  }
  // only the sign follows the direction of travel
  slider->SetSpeed(_driveInReverse ? -s : s);
  // Distance to a standstill at constant deceleration, v² / 2a: speed 4 with Acceleration 2 gives
  // 4. Acceleration must be above 0.
  _breakingDistance = s * s / Acceleration * 0.5f;
}

double EngineDriver::NextChangeIn() const {
  // an idle locomotive without orders stands until it is given some
  const bool standing = Orders.empty() &&
                        _stateMachine.CurrentState == _stateMachine.DefaultState &&
                        TargetSpeed == 0 && Speed() == 0;
  return standing ? FrameDue::kNever : 0;
}

// Replaces the whole queue, so orders still waiting, a Stop included, are dropped.
void EngineDriver::SetGoal(const Vec3& targetPosition) {
  Orders.clear();
  Orders.push_back(std::make_shared<OrderGoTo>(targetPosition));
}

// Takes the object's position once; if the object moves later, the goal stays where it was.
void EngineDriver::SetGoal(const Object& newGoal) {
  SetGoal(newGoal.GetTransform().Position());
}

void EngineDriver::ReverseDirection() {
  // Changes only the flag; the slider gets the new sign in the next OnUpdate.
  _driveInReverse = !_driveInReverse;
}

void EngineDriver::SetEngineToCars() {
  Rails::Car* own = _context.Car;
  if (!own) return;
  own->ForEachCar([this](Rails::Car& car) { car.SetEngine(this); });
  // Comes after the loop so that the locomotive's own car ends up without an engine, whatever the
  // loop gave it.
  own->SetEngine(nullptr);
}

float EngineDriver::Speed() const {
  return _context.Follower ? _context.Follower->Speed() : 0.0f;
}

const OrderGoTo* EngineDriver::FrontGoTo() const {
  // The cast relies on the type tag: an order marked GoTo must be an OrderGoTo.
  return FrontIs(OrderType::GoTo) ? static_cast<const OrderGoTo*>(Front()) : nullptr;
}

// Measured in a straight line, not along the rails, so on a curved track the way left to travel
// can be longer.
float EngineDriver::DistanceTo(const Vec3& point) const {
  return Vec3::Distance(point, GetTransform().Position());
}

bool EngineDriver::ConditionHasPath(DriverContext& context) {
  return context.Tracker && context.Tracker->Path && !context.Tracker->Path->empty();
}

bool EngineDriver::ConditionGotoOrderAndNoPath(DriverContext& context) {
  // The opposite of ConditionHasPath as far as the path goes, so idle can't meet both. A missing
  // tracker counts as no path.
  return FrontIs(OrderType::GoTo) && !ConditionHasPath(context);
}

bool EngineDriver::ConditionReverseOrder(DriverContext&) {
  return FrontIs(OrderType::ReverseDirection);
}

bool EngineDriver::ConditionStopOrder(DriverContext&) {
  return FrontIs(OrderType::Stop);
}

bool EngineDriver::ConditionApproachDistance(DriverContext&) {
  const OrderGoTo* order = FrontGoTo();
  // The larger distance wins: with a braking distance of 4 and an ApproachDistance of 3 the
  // approach starts below 4, leaving a fast train room to slow down.
  return order && DistanceTo(order->Destination) < std::max(_breakingDistance, ApproachDistance);
}

bool EngineDriver::ConditionReachedGoal(DriverContext&) {
  const OrderGoTo* order = FrontGoTo();
  if (!order) return false;
  const float sqr = (order->Destination - GetTransform().Position()).SqrLength();
  // Compares squares to save the root: with a GoalAccuracy of 0.5, a distance of 0.4 gives 0.16 <
  // 0.25 and counts as reached. The test is strict, so an accuracy of 0 is never met.
  return sqr < GoalAccuracy * GoalAccuracy;
}

}  // namespace cj::Rails
