// SPDX-License-Identifier: MIT
#include "driving/node_table.hpp"

#include "rails/rail_curve.hpp"

namespace cj::Rails {

void NodeTable::Clear() {
  _nodes.Clear();
  _nodesUsed = 0;
}

Node* NodeTable::Find(const RailCurve* curve, Direction direction) const {
  const std::array<Node*, 2>* nodes = _nodes.Find(curve);
  return nodes ? (*nodes)[static_cast<int>(direction)] : nullptr;
}

Node* NodeTable::NewNode(RailCurve* curve, Direction direction) {
  if (_nodesUsed == _chunks.size() * kChunk) _chunks.push_back(std::make_unique<Node[]>(kChunk));
  Node* n = &_chunks[_nodesUsed / kChunk][_nodesUsed % kChunk];
  ++_nodesUsed;
  *n = Node(curve, direction);
  return n;
}

Node* NodeTable::Create(RailCurve* curve, Direction direction) {
  std::array<Node*, 2>& nodes = *_nodes.FindOrAdd(curve).first;
  Node*& n = nodes[static_cast<int>(direction)];
  if (!n) {
    Node* sibling = nodes[1 - static_cast<int>(direction)];
    Vec3 finish = sibling ? sibling->_finishPosition : curve->GetFinishPosition();
    n = NewNode(curve, direction);
    n->_finishPosition = finish;
  }
  return n;
}

}  // namespace cj::Rails
