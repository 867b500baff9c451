// SPDX-License-Identifier: MIT
#pragma once
// The open list as a plain list searched linearly: the reference that the indexed SortedNodeList
// must match node for node (tests and the path finder benchmark compare them).
#include <algorithm>
#include <vector>

#include "driving/node.hpp"

namespace cj::Rails {

class PlainSortedNodeList {
 public:
  std::vector<Node*> nodes;

  bool IsEmpty() const { return nodes.empty(); }
  void Add(Node* item) {
    float key = item->Score + item->Heuristic;
    auto at = std::find_if(nodes.begin(), nodes.end(),
                           [key](const Node* n) { return n->Score + n->Heuristic > key; });
    nodes.insert(at, item);
  }
  bool Contains(const Node* item) const {
    return std::find(nodes.begin(), nodes.end(), item) != nodes.end();
  }
  Node* RemoveFirst() {
    if (nodes.empty()) return nullptr;
    Node* head = nodes.front();
    nodes.erase(nodes.begin());
    return head;
  }
  // The list is never re-sorted: a node keeps its place when its score drops.
  void Update(Node*) {}
};

}  // namespace cj::Rails
