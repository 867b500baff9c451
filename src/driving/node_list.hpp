// SPDX-License-Identifier: MIT
#pragma once
// The closed list of the route search: membership is a flag on the node, so adding twice and
// asking are both O(1).
#include "driving/node.hpp"

namespace cj::Rails {

class NodeList {
 public:
  void Add(Node* item) { item->_inClosed = true; }
  bool Contains(const Node* item) const { return item->_inClosed; }
};

}  // namespace cj::Rails
