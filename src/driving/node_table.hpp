#pragma once
// The nodes of one route search by curve and direction. Nodes live in a pool and the table is an
// open-addressing hash from curve to its two nodes; clearing is O(1) (a new generation), and
// the memory is kept for the next search, which starts from an empty table all the same.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "driving/node.hpp"

namespace cj::Rails {

class NodeTable {
 public:
  void Clear();
  bool Empty() const { return _curveCount == 0; }
  // The number of curves with a node.
  int CurveCount() const { return _curveCount; }
  Node* Find(const RailCurve* curve, Direction direction) const;
  // The node for the pair; a new one (Score 0, Heuristic 0, no predecessor) when missing. Its
  // finish position is the curve's, measured once per curve and search.
  Node* Create(RailCurve* curve, Direction direction);

 private:
  struct Slot {
    const RailCurve* curve = nullptr;
    std::uint32_t generation = 0;
    std::array<Node*, 2> nodes{};
  };
  size_t Home(const RailCurve* curve) const;
  Slot* Lookup(const RailCurve* curve);
  void Grow();
  Node* NewNode(RailCurve* curve, Direction direction);

  static constexpr size_t kChunk = 1024;
  std::vector<Slot> _slots;
  std::uint32_t _generation = 1;
  int _curveCount = 0;
  std::vector<std::unique_ptr<Node[]>> _chunks;
  size_t _nodesUsed = 0;
};

}  // namespace cj::Rails
