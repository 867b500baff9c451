// SPDX-License-Identifier: MIT
#pragma once
// Lets an animation clip fire callbacks configured in the scene: an animation event calls
// TriggerAll, which runs Delegates.
#include "runtime/core/component.hpp"
#include "runtime/data/callback_list.hpp"

namespace cj {

class EventProxy : public Component {
 public:
  CallbackList Delegates;

  // Runs the list when at least one entry has a living target and a method.
  void TriggerAll();
};

}  // namespace cj
