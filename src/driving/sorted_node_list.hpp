#pragma once
// The open list of the route search. Its order is that of a plain list in which every node is
// inserted just before the first node whose current Score + Heuristic is strictly greater than
// its own (ties first in, first out), and a node whose score drops while it waits keeps its
// place. The list is cut into runs of up to kRun consecutive nodes, and the runs are held in list
// order in one flat array beside a flat array of the largest current Score + Heuristic of each
// run: the insertion place is found by a branch-free scan of those largest keys, eight at a time,
// for the first run holding a greater key and a short scan inside it, and the head is taken from
// the first run. Nodes are small dense numbers (the route table's node ids) and their keys are
// told by the caller; the run of each waiting node is kept in an array indexed by node, which is
// also the membership test. Memory is kept from one search to the next.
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
  // The head; the list must not be empty.
  NodeId First() const {
    const Run& head = _runs[_order[_begin]];
    return head.nodes[head.lo];
  }
  // The node that RemoveFirst gives after the head if nothing is added before, or kNone.
  NodeId Second() const;
  // To be called when a waiting node's key changed: its place stays.
  void Update(NodeId node, float key);
  // Empties the list.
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
    NodeId nodes[kRun];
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
  void SetKey(Run& r, float key) {
    r.key = key;
    _maxes[r.pos] = key;
  }
  float RunMax(const Run& r) const;

  std::vector<Run> _runs;
  // The run of each node in the list, -1 for the others.
  std::vector<int> _runOf;
  std::vector<int> _free;
  // Run numbers in list order at [_begin, _end), their largest keys at the same places.
  std::vector<int> _order;
  std::vector<float> _maxes;
  int _begin = 0;
  int _end = 0;
  int _count = 0;
};

}  // namespace cj::Rails
