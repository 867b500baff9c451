// SPDX-License-Identifier: MIT
#pragma once
// A hash table from a rail curve to a value, for the route search: open addressing with linear
// probing, a power-of-two size kept at most half full, and clearing in O(1) by a new generation
// (the memory is kept for the next search, which starts from an empty table all the same).
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace cj::Rails {

class RailCurve;

template <class Value, size_t kFirstSize>
class CurveMap {
  static_assert((kFirstSize & (kFirstSize - 1)) == 0, "the size stays a power of two");

 public:
  void Clear() {
    _count = 0;
    if (++_generation != 0) return;
    // the generations wrapped: no slot may pass for one of the new generation
    for (Slot& s : _slots) s.generation = 0;
    _generation = 1;
  }
  // The number of curves held.
  int Count() const { return _count; }

  // The curve's value, or null.
  const Value* Find(const RailCurve* curve) const {
    if (_slots.empty()) return nullptr;
    for (size_t i = Home(curve);; i = Next(i)) {
      const Slot& s = _slots[i];
      if (s.generation != _generation) return nullptr;
      if (s.curve == curve) return &s.value;
    }
  }
  // The curve's value, and whether it was added now (as `fresh`).
  std::pair<Value*, bool> FindOrAdd(const RailCurve* curve, const Value& fresh = Value{}) {
    if (static_cast<size_t>(_count + 1) * 2 > _slots.size()) Grow();
    for (size_t i = Home(curve);; i = Next(i)) {
      Slot& s = _slots[i];
      if (s.generation != _generation) {
        s = Slot{curve, _generation, fresh};
        ++_count;
        return {&s.value, true};
      }
      if (s.curve == curve) return {&s.value, false};
    }
  }

 private:
  struct Slot {
    const RailCurve* curve = nullptr;
    std::uint32_t generation = 0;
    Value value{};
  };

  size_t Home(const RailCurve* curve) const {
    auto bits = reinterpret_cast<std::uintptr_t>(curve);
    return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (_slots.size() - 1);
  }
  size_t Next(size_t i) const { return (i + 1) & (_slots.size() - 1); }

  void Grow() {
    std::vector<Slot> old;
    old.swap(_slots);
    _slots.assign(old.empty() ? kFirstSize : old.size() * 2, Slot{});
    for (const Slot& s : old) {
      if (s.generation != _generation) continue;
      for (size_t i = Home(s.curve);; i = Next(i))
        if (_slots[i].generation != _generation) {
          _slots[i] = s;
          break;
        }
    }
  }

  std::vector<Slot> _slots;
  std::uint32_t _generation = 1;
  int _count = 0;
};

}  // namespace cj::Rails
