// SPDX-License-Identifier: MIT
#include "driving/engine_driver_states.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "driving/order_go_to.hpp"
#include "driving/path_tracker.hpp"
#include "rails/i_slider.hpp"
#include "rails/world.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/transform.hpp"

namespace cj::Rails {

using OrderType = DriverOrder::OrderType;

bool EngineDriver::StateFindPath::Loop(DriverContext& context) {
  EngineDriver& driver = *context.Driver;
  RailTransformPtr start = context.Follower ? context.Follower->Transform() : nullptr;
  if (!start || !start->Curve) throw InvalidOperationError("Train is not on the track!");
  const OrderGoTo* order = driver.FrontGoTo();
  if (!order) throw InvalidOperationError("State messup!");
  PathConstraints constraints{1.0f, driver._canDriveInReverse, driver._reverseDriveCost, true};
  // plan in the direction in which the locomotive actually moves
  if (driver._driveInReverse) start = RailTransform::ReverseDirection(*start);
  RailTransformPtr goal =
      World::Instance(driver.GetRuntime()).GetClosestPosition(order->Destination);
  if (!goal || !context.Tracker || !context.Tracker->GeneratePath(start, goal, constraints)) {
    driver.Orders.clear();
    return false;
  }
  const PathSegment* first = context.Tracker->GetFirstSegment();
  if (first->Type == SegmentType::Reverse) {
    // turn first; the trip is planned again from the new direction
    driver.Orders.push_front(std::make_shared<DriverOrder>(OrderType::ReverseDirection));
    context.Tracker->Path->clear();
    return false;
  }
  // the cars ahead of the locomotive take the planned branches before it gets there
  std::vector<RailCurve*> plan;
  for (const PathSegment& segment : *context.Tracker->Path) {
    if (segment.Type != SegmentType::Advance) break;
    plan.push_back(segment.Curve.Get());
  }
  driver.Route().SetPlan(std::move(plan));
  return false;
}

bool EngineDriver::StateCruise::Loop(DriverContext& context) {
  context.Driver->TargetSpeed = context.Driver->MaxSpeed;
  return context.Driver->ConditionHasPath(context);
}

// The destination is copied on entry, so Loop doesn't depend on the order staying at the front.
// Without a GoTo the goal lies so far off that the first distance check ends the state.
void EngineDriver::StateApproachTarget::OnEnter(DriverContext& context) {
  const OrderGoTo* order = context.Driver->FrontGoTo();
  _goal = order ? order->Destination : Vec3{1e10f, 1e10f, 1e10f};
}

bool EngineDriver::StateApproachTarget::Loop(DriverContext& context) {
  EngineDriver& driver = *context.Driver;
  driver.TargetSpeed = driver.ApproachSpeed;
  return driver.DistanceTo(_goal) < driver.ApproachDistance;
}

void EngineDriver::StateFinish::OnEnter(DriverContext& context) {
  EngineDriver& driver = *context.Driver;
  if (driver.FrontIs(OrderType::GoTo)) driver.Orders.pop_front();
  // Each push goes to the front, so the order pushed last is carried out first: Stop, then
  // SignalGoalReached, then whatever was queued before.
  driver.Orders.push_front(std::make_shared<DriverOrder>(OrderType::SignalGoalReached));
  driver.Orders.push_front(std::make_shared<DriverOrder>(OrderType::Stop));
}

void EngineDriver::StateStop::OnEnter(DriverContext& context) {
  EngineDriver& driver = *context.Driver;
  if (driver.FrontIs(OrderType::Stop)) driver.Orders.pop_front();
  // Resets the optional itself, so there is no path at all afterwards and AdvanceCurve answers
  // null.
  if (context.Tracker) context.Tracker->Path.reset();
}

bool EngineDriver::StateStop::Loop(DriverContext& context) {
  EngineDriver& driver = *context.Driver;
  driver.TargetSpeed = 0;
  // in effect exactly zero: the speed control brakes to exactly 0
  const float speed = context.Follower ? context.Follower->Speed() : 0.0f;
  if (std::fabs(speed) >= 8 * std::numeric_limits<float>::denorm_min()) return true;
  if (driver.FrontIs(OrderType::SignalGoalReached)) {
    // The order is removed before the handlers run; a handler that sets a new goal replaces the
    // queue, and a later pop would take away that new order.
    driver.Orders.pop_front();
    driver.OnGoalReached.Invoke();
  }
  return false;
}

void EngineDriver::StateReverse::OnEnter(DriverContext& context) {
  EngineDriver& driver = *context.Driver;
  driver.ReverseDirection();
  // Taking the order off makes one order flip the direction once.
  if (driver.FrontIs(OrderType::ReverseDirection)) driver.Orders.pop_front();
}

}  // namespace cj::Rails
