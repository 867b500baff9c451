// SPDX-License-Identifier: MIT
#pragma once
// What a train asks of a route. A value record, copied when passed.

namespace cj::Rails {

struct PathConstraints {
  // Rail units; passed along, not read by the search.
  float trainLength = 0;
  // Whether the route may begin by changing the direction of travel.
  bool canReverse = true;
  // Passed along, not read by the search.
  float reverseDriveCost = 0;
  // The path tracker cuts a path after its first Reverse segment.
  bool endOnReverse = false;
};

}  // namespace cj::Rails
