// SPDX-License-Identifier: MIT
#include "driving/train_goal.hpp"

#include "driving/engine_driver.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/runtime.hpp"

namespace cj {

void TrainGoal::OnStart() {
  _sendAt = Time().TimeSinceStart() + Delay;
}

void TrainGoal::OnUpdate() {
  if (_done || Time().TimeSinceStart() < _sendAt) return;
  // Set before the driver checks, so a missing or busy driver also uses up the one attempt.
  _done = true;
  auto* driver = GetRuntime().FindComponent<Rails::EngineDriver>();
  if (!driver || !driver->Orders.empty()) return;
  driver->SetGoal(GetObject());
}

double TrainGoal::NextChangeIn() const {
  return _done ? FrameDue::kNever : std::max(0.0, _sendAt - Time().TimeSinceStart());
}

}  // namespace cj
