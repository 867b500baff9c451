// SPDX-License-Identifier: MIT
#pragma once
// Sends the scene's locomotive to this object once, `Delay` seconds after the object starts,
// unless its driver already has orders (a test or the game commanded it): the drive test scene
// then shows a whole trip when it is simply opened.
#include "runtime/core/component.hpp"

namespace cj {

class TrainGoal : public Component {
 public:
  float Delay = 1;  // seconds of game time

  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  double _sendAt = 0;
  bool _done = false;
};

}  // namespace cj
