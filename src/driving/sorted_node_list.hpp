// SPDX-License-Identifier: MIT
#pragma once
// The open list of the route search. Its order is that of a plain list in which every node is
// inserted just before the first node whose current Score + Heuristic is strictly greater than
// its own (ties first in, first out), and a node whose score drops while it waits keeps its
// place. The list is cut into runs of up to kRun consecutive nodes, and the runs are held in list
// order in one flat array beside a flat array of the largest current key of each run, and one of
// the largest key of each group of kGroup places of that array. The insertion place is found by
// scanning the groups' largest keys eight at a time for the first greater one, then one compare
// of the group's eight runs and one of the run's sixteen keys, all without a branch per key; the
// head is taken from the first run. Nodes are small dense numbers (the route table's node ids)
// and their keys are told by the caller; the run of each waiting node is kept in an array indexed
// by node, which is also the membership test. Memory is kept from one search to the next.
#include <cstdint>
#include <vector>

namespace cj::Rails {

class SortedNodeList {
 public:
  using NodeId = std::uint32_t;
  static constexpr NodeId kNone = 0xFFFFFFFFu;

  SortedNodeList();
  bool IsEmpty() const { return _count == 0; }
  // Inserts `node` (not in the list) with Score + Heuristic `key` before the first node whose
  // current key is strictly greater.
  void Add(NodeId node, float key);
  bool Contains(NodeId node) const { return node < _runOf.size() && _runOf[node] >= 0; }
  // The head, or kNone when the list is empty.
  NodeId RemoveFirst();
  // To be called when a waiting node's key changed: its place stays.
  void Update(NodeId node, float key);
  // Empties the list.
  void Clear();
  int Count() const { return _count; }

 private:
  // 16 measured faster than 8 and 32 on the path finder benchmark
  static constexpr int kRun = 16;
  // Places of the runs' largest keys summed up by one group key: one eight-wide compare.
  static constexpr int kGroup = 8;
  // The keys past a run's nodes, and the largest keys past the last run, are -infinity, so that
  // every compare may read whole blocks; the group keys have this many past the last group.
  static constexpr int kPad = 8;
  // A run's keys and nodes, a cache line each.
  struct alignas(64) Run {
    float keys[kRun];
    NodeId nodes[kRun];
  };
  struct Span {
    int pos;  // the run's place in _order
    // its nodes are at [lo, hi)
    std::int8_t lo, hi;
  };
  // The place in _order of the first run holding a key strictly greater than `key`, or -1.
  int FirstGreater(float key) const;
  int NewRun();
  // Puts the node at slot `at` of run `i` (splitting a full run).
  void InsertAt(int i, int at, NodeId node, float key);
  // Puts the fresh run `n` in the list just after run `i`.
  void LinkAfter(int i, int n);
  // Drops the emptied runs at the front of _order from the arrays.
  void Compact();
  // The largest key of the run at place `pos` is `key`.
  void SetMax(int pos, float key);
  // Measures the group keys of the groups holding places [from, to) again.
  void RefreshGroups(int from, int to);
  // Makes room for one more run in the arrays of places.
  void GrowPlaces();
  float RunMax(int i) const;

  std::vector<Run> _runs;
  std::vector<Span> _spans;
  std::vector<int> _free;
  // The run of each node in the list, -1 for the others.
  std::vector<int> _runOf;
  // Run numbers in list order at [_begin, _end), their largest keys at the same places, and the
  // largest of each kGroup places.
  std::vector<int> _order;
  std::vector<float> _maxes;
  std::vector<float> _groupMaxes;
  int _begin = 0;
  int _end = 0;
  int _count = 0;
};

}  // namespace cj::Rails
