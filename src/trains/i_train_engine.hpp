// SPDX-License-Identifier: MIT
#pragma once
// What the cars of a train need of the locomotive driver they follow.
#include "runtime/core/component.hpp"
#include "trains/train_route.hpp"

namespace cj::Rails {

class Car;

class ITrainEngine : public Component {
 public:
  // The signed speed of the locomotive's slider, rail units per second.
  virtual float Speed() const = 0;
  // The locomotive's own car.
  virtual Rails::Car* Car() const = 0;

  // The way the locomotive went and plans to go; its cars take the same branches.
  TrainRoute& Route() { return _route; }
  const TrainRoute& Route() const { return _route; }

 private:
  TrainRoute _route;
};

}  // namespace cj::Rails
