// SPDX-License-Identifier: MIT
#pragma once
// The nodes of one route search by curve and direction. Nodes live in a pool and the table is a
// curve map from curve to its two nodes; clearing is O(1), and the memory is kept for the next
// search.
#include <array>
#include <memory>
#include <vector>

#include "driving/curve_map.hpp"
#include "driving/node.hpp"

namespace cj::Rails {

class NodeTable {
 public:
  void Clear();
  bool Empty() const { return _nodes.Count() == 0; }
  // The number of curves with a node.
  int CurveCount() const { return _nodes.Count(); }
  Node* Find(const RailCurve* curve, Direction direction) const;
  // The node for the pair; a new one (Score 0, Heuristic 0, no predecessor) when missing. Its
  // finish position is the curve's, measured once per curve and search.
  Node* Create(RailCurve* curve, Direction direction);

 private:
  Node* NewNode(RailCurve* curve, Direction direction);

  static constexpr size_t kChunk = 1024;
  CurveMap<std::array<Node*, 2>, 64> _nodes;
  std::vector<std::unique_ptr<Node[]>> _chunks;
  size_t _nodesUsed = 0;
};

}  // namespace cj::Rails
