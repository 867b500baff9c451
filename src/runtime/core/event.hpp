#pragma once
// Multicast listener lists, called synchronously in subscription order.
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/ref.hpp"

namespace cj {

// A handle that identifies one subscription, for removal by identity.
using ListenerId = unsigned long long;

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  // A listener without an owner lives as long as the event.
  ListenerId Add(Fn fn) { return Add(nullptr, std::move(fn)); }
  // A listener owned by `owner` is skipped once the owner is destroyed.
  ListenerId Add(const Trackable* owner, Fn fn) {
    Entry e{++_nextId, owner != nullptr, owner ? owner->Token() : std::weak_ptr<char>{},
            std::move(fn)};
    _entries.push_back(std::move(e));
    return _nextId;
  }
  // Removes the subscription with this id; unknown ids are ignored.
  void Remove(ListenerId id) {
    std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { _entries.clear(); }
  bool Empty() const { return _entries.empty(); }
  size_t Count() const { return _entries.size(); }

  // Listeners added while raising are called from the next raise on.
  void Invoke(Args... args) {
    if (_entries.empty()) return;
    auto snapshot = _entries;
    for (auto& e : snapshot) {
      if (e.owned && e.owner.expired()) continue;
      if (!Contains(e.id)) continue;  // removed by an earlier listener
      e.fn(args...);
    }
    std::erase_if(_entries, [](const Entry& e) { return e.owned && e.owner.expired(); });
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Entry {
    ListenerId id;
    bool owned;
    std::weak_ptr<char> owner;
    Fn fn;
  };
  bool Contains(ListenerId id) const {
    for (auto& e : _entries)
      if (e.id == id) return true;
    return false;
  }
  std::vector<Entry> _entries;
  ListenerId _nextId = 0;
};

}  // namespace cj
