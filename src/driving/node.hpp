// SPDX-License-Identifier: MIT
#pragma once
// A node of the route search: one curve travelled in one direction.
#include "driving/path_segment.hpp"
#include "rails/rail_transform.hpp"
#include "runtime/core/math.hpp"

namespace cj::Rails {

class RailCurve;

class Node {
 public:
  Node() = default;
  Node(RailCurve* newCurve, Rails::Direction newDirection)
      : Curve(newCurve), Direction(newDirection) {}

  RailCurve* Curve = nullptr;
  // The direction of travel: Forward runs toward the curve's finish endpoint.
  Rails::Direction Direction = Rails::Direction::Forward;
  SegmentType Type = SegmentType::Advance;
  // Cost of the best known route from the start.
  float Score = 0;
  // Estimated cost from here to the goal.
  float Heuristic = 0;
  Node* PrevNode = nullptr;

  // NodeList's mark (unused by the plain lists).
  bool _inClosed = false;
  // The curve's world finish position, taken when the search makes the node (curves do not move
  // while they are in use).
  Vec3 _finishPosition;
};

}  // namespace cj::Rails
