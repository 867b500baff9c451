// SPDX-License-Identifier: MIT
#pragma once
// The order to drive to a world point; the only order of type GoTo.
#include "driving/driver_order.hpp"
#include "runtime/core/math.hpp"

namespace cj::Rails {

class OrderGoTo : public DriverOrder {
 public:
  explicit OrderGoTo(const Vec3& destination)
      : DriverOrder(OrderType::GoTo), Destination(destination) {}

  // World position.
  Vec3 Destination;
};

}  // namespace cj::Rails
