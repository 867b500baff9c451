// SPDX-License-Identifier: MIT
#pragma once
// Hears of every change of state of a state machine.
#include <string>

namespace cj::Rails {

class IStateMachineListener {
 public:
  virtual ~IStateMachineListener() = default;
  // Called after the new state's OnEnter, with the new state's name.
  virtual void OnStateMachineTransition(const std::string& newState) = 0;
};

}  // namespace cj::Rails
