// SPDX-License-Identifier: MIT
#pragma once
// The closed list as a plain list searched linearly (duplicates allowed): the reference for
// NodeList.
#include <algorithm>
#include <vector>

#include "driving/node.hpp"

namespace cj::Rails {

class PlainNodeList {
 public:
  std::vector<Node*> nodes;

  void Add(Node* item) { nodes.push_back(item); }
  bool Contains(const Node* item) const {
    return std::find(nodes.begin(), nodes.end(), item) != nodes.end();
  }
};

}  // namespace cj::Rails
