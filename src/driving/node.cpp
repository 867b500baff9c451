/*
 * Builds a node whose occupied list starts with itself, followed by the given nodes except the
 * last.
 */
#include "driving/node.hpp"

namespace cj::Rails {

Node::Node(RailCurve* newCurve, Rails::Direction newDirection, const std::vector<Node*>& currentNodes)
    : Curve(newCurve), Direction(newDirection) {
  OccupiedNodes.push_back(this);
  if (!currentNodes.empty()) OccupiedNodes.insert(OccupiedNodes.end(), currentNodes.begin(), currentNodes.end() - 1);
}

}  // namespace cj::Rails
