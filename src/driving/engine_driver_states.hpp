// SPDX-License-Identifier: MIT
#pragma once
// The seven driving states of EngineDriver. Their names are what the state machine's listener
// hears (and what engine sound triggers are written against).
#include "driving/engine_driver.hpp"

namespace cj::Rails {

// Waits for its transitions; never ends by itself.
class EngineDriver::StateIdle : public Machine::State {
 public:
  StateIdle() : State("Rails.EngineDriver+StateIdle") {}
  void OnEnter(DriverContext&) override {}
  bool Loop(DriverContext&) override { return true; }
};

// Plans the trip of the front GoTo order and returns to idle in the same step.
class EngineDriver::StateFindPath : public Machine::State {
 public:
  StateFindPath() : State("Rails.EngineDriver+StateFindPath") {}
  void OnEnter(DriverContext&) override {}
  bool Loop(DriverContext& context) override;
};

// Drives at full speed while the path lasts.
class EngineDriver::StateCruise : public Machine::State {
 public:
  StateCruise() : State("Rails.EngineDriver+StateCruise") {}
  void OnEnter(DriverContext&) override {}
  bool Loop(DriverContext& context) override;
};

// Drives at approach speed while within ApproachDistance of the goal.
class EngineDriver::StateApproachTarget : public Machine::State {
 public:
  StateApproachTarget() : State("Rails.EngineDriver+StateApproachTarget") {}
  void OnEnter(DriverContext& context) override;
  bool Loop(DriverContext& context) override;

 private:
  Vec3 _goal;
};

// Turns a reached GoTo into Stop, then SignalGoalReached.
class EngineDriver::StateFinish : public Machine::State {
 public:
  StateFinish() : State("Rails.EngineDriver+StateFinish") {}
  void OnEnter(DriverContext& context) override;
  bool Loop(DriverContext&) override { return false; }
};

// Brakes to a standstill, then signals the goal if that is the next order.
class EngineDriver::StateStop : public Machine::State {
 public:
  StateStop() : State("Rails.EngineDriver+StateStop") {}
  void OnEnter(DriverContext& context) override;
  bool Loop(DriverContext& context) override;
};

// Flips the direction of travel.
class EngineDriver::StateReverse : public Machine::State {
 public:
  StateReverse() : State("Rails.EngineDriver+StateReverse") {}
  void OnEnter(DriverContext& context) override;
  bool Loop(DriverContext&) override { return false; }
};

}  // namespace cj::Rails
