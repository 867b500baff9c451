/*
 * Keeps one node per curve and direction for a search, reached through a hash table with linear
 * probing. Clear only moves to a new generation, which turns the slots of the previous one into
 * empty ones and lets the pooled nodes be handed out again. Node pointers survive growth of the
 * table, because the slots only point into chunks that stay where they are.
 */
#include "driving/node_table.hpp"

#include "rails/rail_curve.hpp"

namespace cj::Rails {

void NodeTable::Clear() {
  ++_generation;
  _curveCount = 0;
  _nodesUsed = 0;
}

size_t NodeTable::Home(const RailCurve* curve) const {
  auto bits = reinterpret_cast<std::uintptr_t>(curve);
  // The mask works as a modulo only because the table size is a power of two: 64, then doubled.
  return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (_slots.size() - 1);
}

Node* NodeTable::Find(const RailCurve* curve, Direction direction) const {
  if (_slots.empty()) return nullptr;
  for (size_t i = Home(curve);; i = (i + 1) & (_slots.size() - 1)) {
    const Slot& s = _slots[i];
    // Slots are not removed one by one within a generation, so the first stale slot proves the
    // curve absent.
    if (s.generation != _generation) return nullptr;
    if (s.curve == curve) return s.nodes[static_cast<int>(direction)];
  }
}

NodeTable::Slot* NodeTable::Lookup(const RailCurve* curve) {
  // Keeps the table at most half full, so each probe meets a stale slot and ends. With 64 slots,
  // 32 curves fit and the 33rd (66 > 64) doubles the table.
  if (static_cast<size_t>(_curveCount + 1) * 2 > _slots.size()) Grow();
  for (size_t i = Home(curve);; i = (i + 1) & (_slots.size() - 1)) {
    Slot& s = _slots[i];
    if (s.generation != _generation) {
      s = Slot{curve, _generation, {}};
      ++_curveCount;
      return &s;
    }
    if (s.curve == curve) return &s;
  }
}

void NodeTable::Grow() {
  std::vector<Slot> old;
  old.swap(_slots);
  _slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  for (const Slot& s : old) {
    if (s.generation != _generation) continue;
    for (size_t i = Home(s.curve);; i = (i + 1) & (_slots.size() - 1))
      if (_slots[i].generation != _generation) {
        _slots[i] = s;
        break;
      }
  }
}

Node* NodeTable::NewNode(RailCurve* curve, Direction direction) {
  if (_nodesUsed == _chunks.size() * kChunk) _chunks.push_back(std::make_unique<Node[]>(kChunk));
  Node* n = &_chunks[_nodesUsed / kChunk][_nodesUsed % kChunk];
  ++_nodesUsed;
  *n = Node(curve, direction);
  return n;
}

Node* NodeTable::Create(RailCurve* curve, Direction direction) {
  Slot* s = Lookup(curve);
  Node*& n = s->nodes[static_cast<int>(direction)];
  if (!n) {
    Node* sibling = s->nodes[1 - static_cast<int>(direction)];
    Vec3 finish = sibling ? sibling->_finishPosition : curve->GetFinishPosition();
    // NewNode may add a chunk but leaves the slots alone, so the reference n stays valid.
    n = NewNode(curve, direction);
    n->_finishPosition = finish;
  }
  return n;
}

}  // namespace cj::Rails
