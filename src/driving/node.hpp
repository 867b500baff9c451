#pragma once
// A node of the route search: one curve travelled in one direction.
#include <vector>

#include "driving/path_segment.hpp"
#include "rails/rail_transform.hpp"

namespace cj::Rails {

class RailCurve;

class Node {
 public:
  // The node itself first, then every element of `currentNodes` but its last.
  Node(RailCurve* newCurve, Rails::Direction newDirection, const std::vector<Node*>& currentNodes = {});
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  RailCurve* Curve;
  // The direction of travel: Forward runs toward the curve's finish endpoint.
  Rails::Direction Direction;
  SegmentType Type = SegmentType::Advance;
  // Cost of the best known route from the start.
  float Score = 0;
  // Estimated cost from here to the goal.
  float Heuristic = 0;
  Node* PrevNode = nullptr;
  std::vector<Node*> OccupiedNodes;

  // Bookkeeping of the indexed open and closed lists (unused by the plain ones).
  bool _inOpen = false;
  bool _inClosed = false;
  int _openEntry = -1;
  // The curve's world finish position, taken when the search makes the node (curves do not move
  // while they are in use).
  Vec3 _finishPosition;
};

}  // namespace cj::Rails
