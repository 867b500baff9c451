#include "driving/sorted_node_list.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace cj::Rails {

namespace {
constexpr float kNoKey = -std::numeric_limits<float>::infinity();

// Bit k set when p[k] > key, for k < 4.
inline unsigned Greater4(const float* p, float key) {
#ifdef __SSE2__
  return static_cast<unsigned>(_mm_movemask_ps(_mm_cmpgt_ps(_mm_loadu_ps(p), _mm_set1_ps(key))));
#else
  return static_cast<unsigned>(p[0] > key) | static_cast<unsigned>(p[1] > key) << 1 |
         static_cast<unsigned>(p[2] > key) << 2 | static_cast<unsigned>(p[3] > key) << 3;
#endif
}
}  // namespace

SortedNodeList::SortedNodeList() : _order(kPad, -1), _maxes(kPad, kNoKey) {}

int SortedNodeList::NewRun() {
  int i;
  if (!_free.empty()) {
    i = _free.back();
    _free.pop_back();
  } else {
    i = static_cast<int>(_runs.size());
    _runs.emplace_back();
  }
  Run& r = _runs[i];
  r.key = kNoKey;
  r.pos = -1;
  r.lo = r.hi = 0;
  // every key is read by the scans, the unused ones masked out
  std::fill(r.keys, r.keys + kRun + 3, kNoKey);
  return i;
}

float SortedNodeList::RunMax(const Run& r) const {
  float m = kNoKey;
  for (int k = r.lo; k < r.hi; ++k) m = std::max(m, r.keys[k]);
  return m;
}

int SortedNodeList::FirstGreater(float key) const {
  // the largest keys past _end are -infinity: eight at a time, no bounds in the loop
  const float* m = _maxes.data();
  for (int p = _begin; p < _end; p += 8) {
    const unsigned greater = Greater4(m + p, key) | Greater4(m + p + 4, key) << 4;
    if (greater) return p + std::countr_zero(greater);
  }
  return -1;
}

void SortedNodeList::Compact() {
  const int n = _end - _begin;
  std::copy(_order.begin() + _begin, _order.begin() + _end, _order.begin());
  std::copy(_maxes.begin() + _begin, _maxes.begin() + _end, _maxes.begin());
  std::fill(_maxes.begin() + n, _maxes.begin() + _end, kNoKey);
  for (int p = 0; p < n; ++p) _runs[_order[p]].pos = p;
  _begin = 0;
  _end = n;
}

void SortedNodeList::LinkAfter(int i, int n) {
  if (static_cast<size_t>(_end + 1 + kPad) > _order.size()) {
    _order.resize(_order.size() * 2, -1);
    _maxes.resize(_order.size(), kNoKey);
  }
  const int at = _runs[i].pos + 1;
  // the place _end held -infinity, padding, and its keys move one up
  for (int p = _end; p > at; --p) {
    _order[p] = _order[p - 1];
    _maxes[p] = _maxes[p - 1];
    _runs[_order[p]].pos = p;
  }
  ++_end;
  _order[at] = n;
  _runs[n].pos = at;
  _maxes[at] = _runs[n].key;
}

void SortedNodeList::InsertAt(int i, int at, NodeId node, float key) {
  {
    Run& r = _runs[i];
    // room at the front (taken heads leave it) and fewer nodes before the place than after it,
    // or no room at the back: the nodes before the place move one down
    if (r.lo > 0 && (r.hi == kRun || at - r.lo < r.hi - at)) {
      for (int k = r.lo; k < at; ++k) {
        r.keys[k - 1] = r.keys[k];
        r.nodes[k - 1] = r.nodes[k];
      }
      --r.lo;
      r.keys[at - 1] = key;
      r.nodes[at - 1] = node;
      _runOf[node] = i;
      if (key > r.key) SetKey(r, key);
      return;
    }
  }
  if (_runs[i].hi == kRun) {
    // a full run (no room at the front either): its second half becomes the next run
    const int n = NewRun();
    Run& full = _runs[i];
    Run& next = _runs[n];
    const int mid = kRun / 2;
    std::copy(full.keys + mid, full.keys + kRun, next.keys);
    std::copy(full.nodes + mid, full.nodes + kRun, next.nodes);
    std::fill(full.keys + mid, full.keys + kRun, kNoKey);
    next.hi = kRun - mid;
    full.hi = mid;
    for (int k = 0; k < next.hi; ++k) _runOf[next.nodes[k]] = n;
    next.key = RunMax(next);
    SetKey(full, RunMax(full));
    LinkAfter(i, n);
    if (at > mid) {
      i = n;
      at -= mid;
    }
  }
  Run& r = _runs[i];
  for (int k = r.hi; k > at; --k) {
    r.keys[k] = r.keys[k - 1];
    r.nodes[k] = r.nodes[k - 1];
  }
  r.keys[at] = key;
  r.nodes[at] = node;
  ++r.hi;
  _runOf[node] = i;
  if (key > r.key) SetKey(r, key);
}

void SortedNodeList::Add(NodeId node, float key) {
  if (node >= _runOf.size()) _runOf.resize(std::max<size_t>(node + 1, _runOf.size() * 2), -1);
  ++_count;
  if (_begin == _end) {
    _begin = _end = 0;
    const int n = NewRun();
    _order[0] = n;
    _runs[n].pos = 0;
    _end = 1;
    InsertAt(n, 0, node, key);
    return;
  }
  const int p = FirstGreater(key);
  int i, at;
  if (p < 0) {
    // no greater key: the new node goes last
    i = _order[_end - 1];
    at = _runs[i].hi;
  } else {
    // the first greater key of the run, four keys at a time (the run holds one, and the keys
    // past the run's end only come after it)
    i = _order[p];
    const float* k = _runs[i].keys;
    for (at = _runs[i].lo;; at += 4) {
      const unsigned greater = Greater4(k + at, key);
      if (greater) {
        at += std::countr_zero(greater);
        break;
      }
    }
  }
  InsertAt(i, at, node, key);
}

SortedNodeList::NodeId SortedNodeList::RemoveFirst() {
  if (_count == 0) return kNone;
  const int i = _order[_begin];
  Run& r = _runs[i];
  const NodeId node = r.nodes[r.lo];
  const float key = r.keys[r.lo];
  r.keys[r.lo] = kNoKey;
  ++r.lo;
  _runOf[node] = -1;
  --_count;
  if (r.lo < r.hi) {
    if (key == r.key) SetKey(r, RunMax(r));
    return node;
  }
  // the emptied run leaves the front
  _maxes[_begin] = kNoKey;
  _order[_begin] = -1;
  ++_begin;
  _free.push_back(i);
  if (_begin == _end) {
    _begin = _end = 0;
  } else if (_begin >= 64 && _begin * 2 >= _end) {
    Compact();
  }
  return node;
}

SortedNodeList::NodeId SortedNodeList::Second() const {
  if (_count < 2) return kNone;
  const Run& head = _runs[_order[_begin]];
  if (head.hi - head.lo >= 2) return head.nodes[head.lo + 1];
  const Run& next = _runs[_order[_begin + 1]];
  return next.nodes[next.lo];
}

void SortedNodeList::Update(NodeId node, float key) {
  if (!Contains(node)) return;
  Run& r = _runs[_runOf[node]];
  int at = r.lo;
  while (r.nodes[at] != node) ++at;
  const float before = r.keys[at];
  r.keys[at] = key;
  if (key > r.key) {
    SetKey(r, key);
  } else if (before == r.key && key != before) {
    SetKey(r, RunMax(r));
  }
}

void SortedNodeList::Clear() {
  while (_count > 0) RemoveFirst();
  _runs.clear();
  _free.clear();
  _order.assign(kPad, -1);
  _maxes.assign(kPad, kNoKey);
  _begin = _end = 0;
}

}  // namespace cj::Rails
