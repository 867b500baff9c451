// SPDX-License-Identifier: MIT
#pragma once
// The components registered with the physics world, in the order they came: adding and removing
// one costs the same however many there are (a scene may hold a hundred thousand colliders).
// A removed entry leaves a gap that iteration skips; the gaps are closed by Compact, which the
// world calls where no one is walking the list.
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace cj {

template <class T>
class RegistrationList {
 public:
  void Add(T* item) {
    if (_index.try_emplace(item, _items.size()).second) _items.push_back(item);
  }
  void Remove(T* item) {
    auto it = _index.find(item);
    if (it == _index.end()) return;
    _items[it->second] = nullptr;
    _index.erase(it);
  }
  size_t Size() const { return _index.size(); }
  // Closes the gaps, keeping the order; linear, so called once a step, and only when at least
  // half of the slots are gaps.
  void Compact() {
    if (_items.size() < 2 * _index.size() + 16) return;
    size_t kept = 0;
    for (T* item : _items)
      if (item) {
        _index[item] = kept;
        _items[kept++] = item;
      }
    _items.resize(kept);
  }
  // Calls fn on each entry in order; entries added meanwhile are visited too, removed ones not.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (size_t i = 0; i < _items.size(); ++i)
      if (T* item = _items[i]) fn(item);
  }

 private:
  std::vector<T*> _items;
  std::unordered_map<T*, size_t> _index;
};

}  // namespace cj
