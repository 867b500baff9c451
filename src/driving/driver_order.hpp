// SPDX-License-Identifier: MIT
#pragma once
// One order in a locomotive driver's queue; the front order is the current one.
#include <cstdint>

namespace cj::Rails {

class DriverOrder {
 public:
  enum class OrderType : std::int32_t {
    GoTo = 1,
    Stop = 2,
    SignalGoalReached = 3,
    ReverseDirection = 4
  };

  explicit DriverOrder(OrderType type) : Type(type) {}
  virtual ~DriverOrder() = default;

  OrderType Type;
};

}  // namespace cj::Rails
