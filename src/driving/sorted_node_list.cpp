#include "driving/sorted_node_list.hpp"

#include <algorithm>
#include <bit>
#include <limits>

namespace cj::Rails {

namespace {
float KeyOf(const Node* n) {
  return n->Score + n->Heuristic;
}
constexpr float kNone = -std::numeric_limits<float>::infinity();
}  // namespace

std::uint32_t SortedNodeList::NextPriority() {
  // xorshift: the tree's shape never changes the list's order, only its depth
  _rng ^= _rng << 13;
  _rng ^= _rng >> 17;
  _rng ^= _rng << 5;
  return _rng;
}

int SortedNodeList::NewEntry() {
  int i;
  if (!_free.empty()) {
    i = _free.back();
    _free.pop_back();
  } else {
    i = static_cast<int>(_entries.size());
    _entries.emplace_back();
  }
  Entry& e = _entries[i];
  e.key = e.leftMax = e.max = kNone;
  e.priority = NextPriority();
  e.parent = e.left = e.right = -1;
  e.lo = e.hi = 0;
  // every key is read by the scans, the unused ones masked out
  std::fill(e.keys, e.keys + kRun + 3, kNone);
  return i;
}

float SortedNodeList::RunMax(const Entry& e) const {
  float m = kNone;
  for (int k = e.lo; k < e.hi; ++k) m = std::max(m, e.keys[k]);
  return m;
}

void SortedNodeList::Pull(int i) {
  Entry& e = _entries[i];
  e.leftMax = e.left >= 0 ? _entries[e.left].max : kNone;
  float m = std::max(e.key, e.leftMax);
  if (e.right >= 0) m = std::max(m, _entries[e.right].max);
  e.max = m;
}

void SortedNodeList::PullUpFrom(int i) {
  // a subtree whose largest key did not change leaves every larger subtree as it was
  for (; i >= 0; i = _entries[i].parent) {
    float before = _entries[i].max;
    Pull(i);
    if (_entries[i].max == before) return;
  }
}

// The leftmost run holding a key strictly greater than `key`, or -1.
int SortedNodeList::FirstGreater(float key) const {
  int i = _root;
  if (i < 0 || _entries[i].max <= key) return -1;
  for (;;) {
    const Entry& e = _entries[i];
    if (e.leftMax > key) {
      i = e.left;
    } else if (e.key > key) {
      return i;
    } else {
      i = e.right;  // its max is > key, since this subtree's is and neither left nor self is
    }
  }
}

void SortedNodeList::RotateUp(int i) {
  Entry& x = _entries[i];
  int p = x.parent;
  Entry& pe = _entries[p];
  int g = pe.parent;
  if (pe.left == i) {
    pe.left = x.right;
    if (x.right >= 0) _entries[x.right].parent = p;
    x.right = p;
  } else {
    pe.right = x.left;
    if (x.left >= 0) _entries[x.left].parent = p;
    x.left = p;
  }
  pe.parent = i;
  x.parent = g;
  if (g < 0) {
    _root = i;
  } else if (_entries[g].left == p) {
    _entries[g].left = i;
  } else {
    _entries[g].right = i;
  }
  Pull(p);
  Pull(i);
}

void SortedNodeList::LinkAfter(int i, int n) {
  int parent = i;
  if (_entries[i].right < 0) {
    _entries[i].right = n;
  } else {
    parent = _entries[i].right;
    while (_entries[parent].left >= 0) parent = _entries[parent].left;
    _entries[parent].left = n;
  }
  _entries[n].parent = parent;
  Pull(n);
  PullUpFrom(parent);
  while (_entries[n].parent >= 0 && _entries[_entries[n].parent].priority < _entries[n].priority)
    RotateUp(n);
}

void SortedNodeList::InsertAt(int i, int at, Node* item, float key) {
  if (_entries[i].hi == kRun) {
    Entry& e = _entries[i];
    if (e.lo > 0) {
      // room at the front: close the gap
      const int shift = e.lo;
      std::copy(e.keys + e.lo, e.keys + e.hi, e.keys);
      std::copy(e.nodes + e.lo, e.nodes + e.hi, e.nodes);
      e.lo = 0;
      e.hi -= shift;
      at -= shift;
    } else {
      // a full run: its second half becomes the next run
      const int n = NewEntry();
      Entry& full = _entries[i];
      Entry& next = _entries[n];
      const int mid = kRun / 2;
      std::copy(full.keys + mid, full.keys + kRun, next.keys);
      std::copy(full.nodes + mid, full.nodes + kRun, next.nodes);
      next.hi = kRun - mid;
      full.hi = mid;
      for (int k = 0; k < next.hi; ++k) next.nodes[k]->_openEntry = n;
      next.key = RunMax(next);
      full.key = RunMax(full);
      PullUpFrom(i);
      LinkAfter(i, n);
      if (at > mid) {
        i = n;
        at -= mid;
      }
    }
  }
  Entry& e = _entries[i];
  for (int k = e.hi; k > at; --k) {
    e.keys[k] = e.keys[k - 1];
    e.nodes[k] = e.nodes[k - 1];
  }
  e.keys[at] = key;
  e.nodes[at] = item;
  ++e.hi;
  item->_inOpen = true;
  item->_openEntry = i;
  if (key > e.key) {
    e.key = key;
    PullUpFrom(i);
  }
}

void SortedNodeList::Add(Node* item) {
  const float key = KeyOf(item);
  ++_count;
  if (_root < 0) {
    _root = _first = NewEntry();
    InsertAt(_root, 0, item, key);
    return;
  }
  int i = FirstGreater(key);
  int at;
  if (i < 0) {
    // no greater key: the new node goes last
    i = _root;
    while (_entries[i].right >= 0) i = _entries[i].right;
    at = _entries[i].hi;
  } else {
    // the first greater key of the run, four keys at a time (the run holds one, and the keys
    // past the run's end only come after it)
    const float* k = _entries[i].keys;
    for (at = _entries[i].lo;; at += 4) {
      const unsigned greater =
          static_cast<unsigned>(k[at] > key) | static_cast<unsigned>(k[at + 1] > key) << 1 |
          static_cast<unsigned>(k[at + 2] > key) << 2 | static_cast<unsigned>(k[at + 3] > key) << 3;
      if (greater) {
        at += std::countr_zero(greater);
        break;
      }
    }
  }
  InsertAt(i, at, item, key);
}

Node* SortedNodeList::RemoveFirst() {
  if (_root < 0) return nullptr;
  const int i = _first;
  Entry& e = _entries[i];
  Node* node = e.nodes[e.lo];
  const float key = e.keys[e.lo];
  ++e.lo;
  node->_inOpen = false;
  node->_openEntry = -1;
  --_count;
  if (e.lo < e.hi) {
    if (key == e.key) {
      e.key = RunMax(e);
      PullUpFrom(i);
    }
    return node;
  }
  // the emptied run has no left child: its right subtree takes its place
  int child = e.right, parent = e.parent;
  if (child >= 0) _entries[child].parent = parent;
  if (parent < 0) {
    _root = child;
  } else {
    _entries[parent].left = child;
    PullUpFrom(parent);
  }
  _first = child;
  if (_first < 0) {
    _first = parent;
  } else {
    while (_entries[_first].left >= 0) _first = _entries[_first].left;
  }
  _free.push_back(i);
  return node;
}

void SortedNodeList::Update(Node* item) {
  if (!item->_inOpen) return;
  const int i = item->_openEntry;
  Entry& e = _entries[i];
  int at = e.lo;
  while (e.nodes[at] != item) ++at;
  const float before = e.keys[at];
  const float key = KeyOf(item);
  e.keys[at] = key;
  if (key > e.key) {
    e.key = key;
  } else if (before == e.key && key != before) {
    e.key = RunMax(e);
  } else {
    return;
  }
  PullUpFrom(i);
}

void SortedNodeList::Clear() {
  while (_root >= 0) RemoveFirst();
  _entries.clear();
  _free.clear();
}

}  // namespace cj::Rails
