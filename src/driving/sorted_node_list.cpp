#include "driving/sorted_node_list.hpp"

#include <algorithm>
#include <limits>

namespace cj::Rails {

namespace {
float KeyOf(const Node* n) { return n->Score + n->Heuristic; }
constexpr float kNone = -std::numeric_limits<float>::infinity();
}  // namespace

std::uint32_t SortedNodeList::NextPriority() {
  // xorshift: the tree's shape never changes the list's order, only its depth
  _rng ^= _rng << 13;
  _rng ^= _rng >> 17;
  _rng ^= _rng << 5;
  return _rng;
}

int SortedNodeList::NewEntry(Node* item, float key) {
  Entry e{key, kNone, key, NextPriority(), -1, -1, -1, item};
  int i;
  if (!_free.empty()) {
    i = _free.back();
    _free.pop_back();
    _entries[i] = e;
  } else {
    i = static_cast<int>(_entries.size());
    _entries.push_back(e);
  }
  return i;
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

// The leftmost entry whose key is strictly greater than `key`, or -1.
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

void SortedNodeList::Add(Node* item) {
  float key = KeyOf(item);
  int before = FirstGreater(key);
  int i = NewEntry(item, key);
  item->_inOpen = true;
  item->_openEntry = i;
  ++_count;
  if (_root < 0) {
    _root = i;
    return;
  }
  // the new entry becomes the in-order predecessor of `before` (or the last entry)
  int parent;
  bool asLeft;
  if (before >= 0 && _entries[before].left < 0) {
    parent = before;
    asLeft = true;
  } else {
    parent = before >= 0 ? _entries[before].left : _root;
    while (_entries[parent].right >= 0) parent = _entries[parent].right;
    asLeft = false;
  }
  _entries[i].parent = parent;
  (asLeft ? _entries[parent].left : _entries[parent].right) = i;
  PullUpFrom(parent);
  while (_entries[i].parent >= 0 && _entries[_entries[i].parent].priority < _entries[i].priority) RotateUp(i);
}

Node* SortedNodeList::RemoveFirst() {
  if (_root < 0) return nullptr;
  int i = _root;
  while (_entries[i].left >= 0) i = _entries[i].left;
  Entry& e = _entries[i];
  // the head has no left child: its right subtree takes its place
  int child = e.right, parent = e.parent;
  if (child >= 0) _entries[child].parent = parent;
  if (parent < 0) {
    _root = child;
  } else {
    _entries[parent].left = child;
    PullUpFrom(parent);
  }
  Node* node = e.node;
  node->_inOpen = false;
  node->_openEntry = -1;
  _free.push_back(i);
  --_count;
  return node;
}

void SortedNodeList::Update(Node* item) {
  if (!item->_inOpen) return;
  int i = item->_openEntry;
  _entries[i].key = KeyOf(item);
  PullUpFrom(i);
}

void SortedNodeList::Clear() {
  while (_root >= 0) RemoveFirst();
  _entries.clear();
  _free.clear();
}

}  // namespace cj::Rails
