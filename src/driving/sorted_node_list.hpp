#pragma once
// The open list of the route search. Its order is that of a plain list in which every node is
// inserted just before the first node whose current Score + Heuristic is strictly greater than
// its own (ties first in, first out), and a node whose score drops while it waits keeps its
// place. The list is cut into runs of up to kRun consecutive nodes, and the runs are held in list
// order in one flat array beside a flat array of the largest current Score + Heuristic of each
// run: the insertion place is found by a branch-free scan of those largest keys, eight at a time,
// for the first run holding a greater key and a short scan inside it, and the head is taken from
// the first run. Membership is a flag on the node, which also knows its run. Memory is kept from
// one search to the next.
#include <cstdint>
#include <vector>

#include "driving/node.hpp"

namespace cj::Rails {

class SortedNodeList {
 public:
  SortedNodeList();
  bool IsEmpty() const { return _count == 0; }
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
  // 16 measured a little faster than 32 and 64 on the path finder benchmark
  static constexpr int kRun = 16;
  // Past the last run, the array of largest keys holds this many -infinity, for the scan.
  static constexpr int kPad = 8;
  struct Run {
    float key;  // the largest key in this run
    int pos;    // its place in _order
    // the run's nodes are at [lo, hi), with their keys as last told
    int lo, hi;
    float keys[kRun + 3];  // three more, never used, for the four-wide scan
    Node* nodes[kRun];
  };
  // The place in _order of the first run holding a key strictly greater than `key`, or -1.
  int FirstGreater(float key) const;
  int NewRun();
  // Puts the node at slot `at` of run `i` (splitting a full run).
  void InsertAt(int i, int at, Node* item, float key);
  // Puts the fresh run `n` in the list just after run `i`.
  void LinkAfter(int i, int n);
  // Drops the emptied runs at the front of _order from the arrays.
  void Compact();
  void SetKey(Run& r, float key) {
    r.key = key;
    _maxes[r.pos] = key;
  }
  float RunMax(const Run& r) const;

  std::vector<Run> _runs;
  std::vector<int> _free;
  // Run numbers in list order at [_begin, _end), their largest keys at the same places.
  std::vector<int> _order;
  std::vector<float> _maxes;
  int _begin = 0;
  int _end = 0;
  int _count = 0;
};

}  // namespace cj::Rails
