#pragma once
// The open list of the route search. Its order is that of a plain list in which every node is
// inserted just before the first node whose current Score + Heuristic is strictly greater than
// its own (ties first in, first out), and a node whose score drops while it waits keeps its
// place. The list is cut into runs of up to kRun consecutive nodes, and the runs are held as a
// treap over list positions (in-order = list order) that keeps the largest current
// Score + Heuristic of every run and subtree: the insertion place is found by one descent to the
// first run holding a greater key and a short scan inside it, and the head is taken from the
// first run, both in O(log n + kRun) expected. Membership is a flag on the node, which also
// knows its run.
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
  static constexpr int kRun = 32;
  struct Entry {
    float key;      // the largest key in this run
    float leftMax;  // the largest key in the left subtree (-infinity when there is none)
    float max;      // the largest key in this subtree
    std::uint32_t priority;
    int parent, left, right;
    // the run's nodes are at [lo, hi), with their keys as last told
    int lo, hi;
    float keys[kRun + 3];  // three more, never used, for the four-wide scan
    Node* nodes[kRun];
  };
  int FirstGreater(float key) const;
  int NewEntry();
  // Puts the node at slot `at` of run `i` (splitting a full run) and updates the subtree keys.
  void InsertAt(int i, int at, Node* item, float key);
  // Makes the fresh run `n` the in-order successor of run `i`.
  void LinkAfter(int i, int n);
  float RunMax(const Entry& e) const;
  void Pull(int i);
  void PullUpFrom(int i);
  void RotateUp(int i);
  std::uint32_t NextPriority();

  std::vector<Entry> _entries;
  std::vector<int> _free;
  int _root = -1;
  // The leftmost run, the list's head: new runs always follow an existing one, and rotations
  // keep the order, so only taking the head moves it.
  int _first = -1;
  int _count = 0;
  std::uint32_t _rng = 0x9e3779b9u;
};

}  // namespace cj::Rails
