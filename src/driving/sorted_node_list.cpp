// SPDX-License-Identifier: MIT
#include "driving/sorted_node_list.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace cj::Rails {

namespace {
constexpr float kNoKey = -std::numeric_limits<float>::infinity();

// Bit k set when p[k] > key, for k < 8.
inline unsigned Greater8(const float* p, float key) {
#ifdef __SSE2__
  const __m128 k = _mm_set1_ps(key);
  return static_cast<unsigned>(_mm_movemask_ps(_mm_cmpgt_ps(_mm_loadu_ps(p), k)) |
                               _mm_movemask_ps(_mm_cmpgt_ps(_mm_loadu_ps(p + 4), k)) << 4);
#else
  unsigned greater = 0;
  for (int k = 0; k < 8; ++k) greater |= static_cast<unsigned>(p[k] > key) << k;
  return greater;
#endif
}

// Bit k set when p[k] == id, for k < 16.
inline unsigned Equal16(const std::uint32_t* p, std::uint32_t id) {
#ifdef __SSE2__
  const __m128i v = _mm_set1_epi32(static_cast<int>(id));
  unsigned equal = 0;
  for (int b = 0; b < 4; ++b) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4 * b));
    equal |= static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(block, v))))
             << (4 * b);
  }
  return equal;
#else
  unsigned equal = 0;
  for (int k = 0; k < 16; ++k) equal |= static_cast<unsigned>(p[k] == id) << k;
  return equal;
#endif
}

// The largest of p[0, n), n a multiple of 8.
inline float MaxOf(const float* p, int n) {
#ifdef __SSE2__
  __m128 m = _mm_max_ps(_mm_loadu_ps(p), _mm_loadu_ps(p + 4));
  for (int k = 8; k < n; k += 4) m = _mm_max_ps(m, _mm_loadu_ps(p + k));
  m = _mm_max_ps(m, _mm_movehl_ps(m, m));
  return _mm_cvtss_f32(_mm_max_ss(m, _mm_shuffle_ps(m, m, 1)));
#else
  return *std::max_element(p, p + n);
#endif
}
// Moves slots [from, to) of a run's keys or nodes one up (to < n) or one down (from > 0). The
// whole array is copied and selected from, so that no call or branch depends on the slots.
template <class T, int n>
void ShiftUp(T (&a)[n], int from, int to) {
  T below[n];
  std::memcpy(below + 1, a, sizeof(T) * (n - 1));
  for (int k = 1; k < n; ++k) a[k] = k > from && k <= to ? below[k] : a[k];
}
template <class T, int n>
void ShiftDown(T (&a)[n], int from, int to) {
  T above[n];
  std::memcpy(above, a + 1, sizeof(T) * (n - 1));
  for (int k = 0; k + 1 < n; ++k) a[k] = k >= from - 1 && k < to - 1 ? above[k] : a[k];
}
}  // namespace

SortedNodeList::SortedNodeList()
    : _order(kGroup + kPad, -1),
      _maxes(_order.size(), kNoKey),
      _groupMaxes(_order.size() / kGroup + kPad, kNoKey) {}

int SortedNodeList::NewRun() {
  int i;
  if (!_free.empty()) {
    i = _free.back();
    _free.pop_back();
  } else {
    i = static_cast<int>(_runs.size());
    _runs.emplace_back();
    _spans.emplace_back();
  }
  // every key is read by the compares, those of no node are -infinity
  std::fill(std::begin(_runs[i].keys), std::end(_runs[i].keys), kNoKey);
  _spans[i] = Span{-1, 0, 0};
  return i;
}

float SortedNodeList::RunMax(int i) const {
  return MaxOf(_runs[i].keys, kRun);
}

void SortedNodeList::SetMax(int pos, float key) {
  const float before = _maxes[pos];
  _maxes[pos] = key;
  float& group = _groupMaxes[pos / kGroup];
  if (key >= group) {
    group = key;
  } else if (before == group) {
    group = MaxOf(&_maxes[pos - pos % kGroup], kGroup);
  }
}

void SortedNodeList::RefreshGroups(int from, int to) {
  for (int g = from / kGroup; g * kGroup < to; ++g)
    _groupMaxes[g] = MaxOf(&_maxes[g * kGroup], kGroup);
}

int SortedNodeList::FirstGreater(float key) const {
  // the group keys past the last group are -infinity: eight at a time, no bounds in the loop
  const float* groups = _groupMaxes.data();
  for (int g = _begin / kGroup; g * kGroup < _end; g += 8) {
    if (const unsigned greater = Greater8(groups + g, key)) {
      // the group holds a greater key: one of its runs does
      const int first = (g + std::countr_zero(greater)) * kGroup;
      return first + std::countr_zero(Greater8(&_maxes[first], key));
    }
  }
  return -1;
}

void SortedNodeList::GrowPlaces() {
  _order.resize(_order.size() * 2, -1);
  _maxes.resize(_order.size(), kNoKey);
  _groupMaxes.resize(_order.size() / kGroup + kPad, kNoKey);
}

void SortedNodeList::Compact() {
  const int n = _end - _begin;
  std::copy(_order.begin() + _begin, _order.begin() + _end, _order.begin());
  std::copy(_maxes.begin() + _begin, _maxes.begin() + _end, _maxes.begin());
  std::fill(_maxes.begin() + n, _maxes.begin() + _end, kNoKey);
  for (int p = 0; p < n; ++p) _spans[_order[p]].pos = p;
  RefreshGroups(0, _end);
  _begin = 0;
  _end = n;
}

void SortedNodeList::LinkAfter(int i, int n) {
  if (static_cast<size_t>(_end + 1 + kPad) > _order.size()) GrowPlaces();
  const int at = _spans[i].pos + 1;
  // the place _end held -infinity, padding, and its keys move one up
  for (int p = _end; p > at; --p) {
    _order[p] = _order[p - 1];
    _maxes[p] = _maxes[p - 1];
    _spans[_order[p]].pos = p;
  }
  ++_end;
  _order[at] = n;
  _spans[n].pos = at;
  _maxes[at] = RunMax(n);
  RefreshGroups(at, _end);
}

void SortedNodeList::InsertAt(int i, int at, NodeId node, float key) {
  {
    Run& r = _runs[i];
    Span& s = _spans[i];
    // room at the front (taken heads leave it) and fewer nodes before the place than after it,
    // or no room at the back: the nodes before the place move one down
    if (s.lo > 0 && (s.hi == kRun || at - s.lo < s.hi - at)) {
      ShiftDown(r.keys, s.lo, at);
      ShiftDown(r.nodes, s.lo, at);
      --s.lo;
      r.keys[at - 1] = key;
      r.nodes[at - 1] = node;
      _runOf[node] = i;
      if (key > _maxes[s.pos]) SetMax(s.pos, key);
      return;
    }
  }
  if (_spans[i].hi == kRun) {
    // a full run (no room at the front either): its second half becomes the next run
    const int n = NewRun();
    Run& full = _runs[i];
    Run& next = _runs[n];
    constexpr int kMid = kRun / 2;
    std::copy(full.keys + kMid, full.keys + kRun, next.keys);
    std::copy(full.nodes + kMid, full.nodes + kRun, next.nodes);
    std::fill(full.keys + kMid, full.keys + kRun, kNoKey);
    _spans[n].hi = kRun - kMid;
    _spans[i].hi = kMid;
    for (int k = 0; k < kRun - kMid; ++k) _runOf[next.nodes[k]] = n;
    SetMax(_spans[i].pos, RunMax(i));
    LinkAfter(i, n);
    if (at > kMid) {
      i = n;
      at -= kMid;
    }
  }
  Run& r = _runs[i];
  Span& s = _spans[i];
  ShiftUp(r.keys, at, s.hi);
  ShiftUp(r.nodes, at, s.hi);
  r.keys[at] = key;
  r.nodes[at] = node;
  ++s.hi;
  _runOf[node] = i;
  if (key > _maxes[s.pos]) SetMax(s.pos, key);
}

void SortedNodeList::Add(NodeId node, float key) {
  if (node >= _runOf.size()) _runOf.resize(std::max<size_t>(node + 1, _runOf.size() * 2), -1);
  ++_count;
  if (_begin == _end) {
    _begin = _end = 0;
    const int n = NewRun();
    _order[0] = n;
    _spans[n].pos = 0;
    _end = 1;
    InsertAt(n, 0, node, key);
    return;
  }
  // a good part of the nodes go in the head run: one compare spares the scan (measured faster)
  const int p = _maxes[_begin] > key ? _begin : FirstGreater(key);
  int i, at;
  if (p < 0) {
    // no greater key: the new node goes last
    i = _order[_end - 1];
    at = _spans[i].hi;
  } else {
    // the first greater key of the run (the keys of no node are -infinity)
    i = _order[p];
    const float* keys = _runs[i].keys;
    at = std::countr_zero(Greater8(keys, key) | Greater8(keys + 8, key) << 8);
  }
  InsertAt(i, at, node, key);
}

SortedNodeList::NodeId SortedNodeList::RemoveFirst() {
  if (_count == 0) return kNone;
  const int i = _order[_begin];
  Run& r = _runs[i];
  Span& s = _spans[i];
  const NodeId node = r.nodes[s.lo];
  const float key = r.keys[s.lo];
  r.keys[s.lo] = kNoKey;
  ++s.lo;
  _runOf[node] = -1;
  --_count;
  if (s.lo < s.hi) {
    if (key == _maxes[_begin]) SetMax(_begin, RunMax(i));
    return node;
  }
  // the emptied run leaves the front
  SetMax(_begin, kNoKey);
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

void SortedNodeList::Update(NodeId node, float key) {
  if (!Contains(node)) return;
  const int i = _runOf[node];
  Run& r = _runs[i];
  const Span& s = _spans[i];
  // the slots outside [lo, hi) may still name nodes taken earlier
  const unsigned inRun = ((1u << s.hi) - 1) & ~((1u << s.lo) - 1);
  const int at = std::countr_zero(Equal16(r.nodes, node) & inRun);
  const float before = r.keys[at];
  r.keys[at] = key;
  const float max = _maxes[s.pos];
  if (key > max) {
    SetMax(s.pos, key);
  } else if (before == max && key != before) {
    SetMax(s.pos, RunMax(i));
  }
}

void SortedNodeList::Clear() {
  while (_count > 0) RemoveFirst();
  _runs.clear();
  _spans.clear();
  _free.clear();
  _order.assign(kGroup + kPad, -1);
  _maxes.assign(_order.size(), kNoKey);
  _groupMaxes.assign(_order.size() / kGroup + kPad, kNoKey);
  _begin = _end = 0;
}

}  // namespace cj::Rails
