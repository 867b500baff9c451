// SPDX-License-Identifier: MIT
#pragma once
// Drives a locomotive to a goal and stops there: a queue of orders, a path planned with the
// locomotive's path tracker, a state machine of seven driving states stepped once a frame, and
// a speed control that steers the slider's speed toward a target at a constant acceleration.
#include <deque>
#include <memory>

#include "driving/driver_context.hpp"
#include "driving/driver_order.hpp"
#include "driving/order_go_to.hpp"
#include "driving/state_machine.hpp"
#include "runtime/core/event.hpp"
#include "runtime/core/math.hpp"
#include "trains/i_train_engine.hpp"

namespace cj::Rails {

class EngineDriver : public ITrainEngine {
 public:
  using GoalReachedDelegate = Event<>;
  using Machine = StateMachine<DriverContext>;

  class StateIdle;
  class StateFindPath;
  class StateCruise;
  class StateApproachTarget;
  class StateFinish;
  class StateStop;
  class StateReverse;

  // Rail units per second per second, for speeding up and braking alike.
  float Acceleration = 1.5f;
  // Target speed while cruising, rail units per second.
  float MaxSpeed = 5;
  // World distance to the goal within which the driver approaches.
  float ApproachDistance = 20;
  // Target speed while approaching, rail units per second.
  float ApproachSpeed = 1;
  // World distance to the goal below which it counts as reached.
  float GoalAccuracy = 1;
  // The speed the speed control steers toward, rail units per second; set by the states.
  float TargetSpeed = 0;
  // Called, in order of subscription, once the train has stopped at its goal.
  GoalReachedDelegate OnGoalReached;
  // The front order is the current one.
  std::deque<std::shared_ptr<DriverOrder>> Orders;

  EngineDriver();
  ~EngineDriver() override;

  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

  // Replaces all orders by one GoTo for the point (or the object's world position).
  void SetGoal(const Vec3& targetPosition);
  void SetGoal(const Object& newGoal);
  // Flips the direction in which the locomotive drives.
  void ReverseDirection();
  // Makes every car of the train follow this driver, except the locomotive's own car.
  void SetEngineToCars();

  Rails::Car* Car() const override { return _context.Car; }
  // The locomotive slider's signed speed.
  float Speed() const override;
  // The distance needed to stop from the current speed, recomputed every frame.
  float BreakingDistance() const { return _breakingDistance; }
  Machine& GetStateMachine() { return _stateMachine; }
  Machine::State* GetCurrentState() const { return _stateMachine.CurrentState; }
  bool DrivesInReverse() const { return _driveInReverse; }

  bool ConditionHasPath(DriverContext& context);
  bool ConditionReachedGoal(DriverContext& context);
  bool ConditionGotoOrderAndNoPath(DriverContext& context);
  bool ConditionReverseOrder(DriverContext& context);
  bool ConditionStopOrder(DriverContext& context);
  bool ConditionApproachDistance(DriverContext& context);

 private:
  void BuildStateMachine();
  DriverOrder* Front() const { return Orders.empty() ? nullptr : Orders.front().get(); }
  bool FrontIs(DriverOrder::OrderType type) const { return Front() && Front()->Type == type; }
  // The front order when it is a GoTo, else null.
  const OrderGoTo* FrontGoTo() const;
  float DistanceTo(const Vec3& point) const;

  float _breakingDistance = 0;
  bool _canDriveInReverse = true;
  bool _driveInReverse = false;
  float _reverseDriveCost = 2;
  DriverContext _context;
  Machine _stateMachine;
  std::unique_ptr<StateIdle> _idle;
  std::unique_ptr<StateFindPath> _findPath;
  std::unique_ptr<StateCruise> _cruise;
  std::unique_ptr<StateApproachTarget> _approach;
  std::unique_ptr<StateFinish> _finish;
  std::unique_ptr<StateStop> _stop;
  std::unique_ptr<StateReverse> _reverse;
};

}  // namespace cj::Rails
