#pragma once
// The open list of the route search. Its order is that of a plain list in which every node is
// inserted just before the first node whose current Score + Heuristic is strictly greater than
// its own (ties first in, first out), and a node whose score drops while it waits keeps its
// place. The list is held as a treap over list positions (in-order = list order) that keeps the
// largest current Score + Heuristic of every subtree, so that the insertion place is found by
// one descent and the head is removed in O(log n) expected; membership is a flag on the node.
#include <cstdint>
#include <vector>

#include "driving/node.hpp"

namespace cj::Rails {

class SortedNodeList {
 public:
  bool IsEmpty() const { return _root < 0; }
  // Inserts before the first node whose current Score + Heuristic is strictly greater.
  void Add(Node* item);
  bool Contains(const Node* item) const { return item->_inOpen; }
  // The head, or null when the list is empty.
  Node* RemoveFirst();
  // To be called when a waiting node's Score or Heuristic changed: its place stays.
  void Update(Node* item);
  // Empties the list and clears the nodes' membership.
  void Clear();
  int Count() const { return _count; }

 private:
  struct Entry {
    float key;      // the node's Score + Heuristic as last told
    float leftMax;  // the largest key in the left subtree (-infinity when there is none)
    float max;      // the largest key in this subtree
    std::uint32_t priority;
    int parent, left, right;
    Node* node;
  };
  int FirstGreater(float key) const;
  int NewEntry(Node* item, float key);
  void Pull(int i);
  void PullUpFrom(int i);
  void RotateUp(int i);
  std::uint32_t NextPriority();

  std::vector<Entry> _entries;
  std::vector<int> _free;
  int _root = -1;
  int _count = 0;
  std::uint32_t _rng = 0x9e3779b9u;
};

}  // namespace cj::Rails
