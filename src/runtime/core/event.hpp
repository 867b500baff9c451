// SPDX-License-Identifier: MIT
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
    (_raising ? _added : _entries).push_back(std::move(e));
    return _nextId;
  }
  // Removes the subscription with this id; unknown ids are ignored.
  void Remove(ListenerId id) {
    std::erase_if(_added, [id](const Entry& e) { return e.id == id; });
    if (!_raising) {
      std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
      return;
    }
    // a listener being called stays alive until the raise ends
    for (auto& e : _entries)
      if (e.id == id) e.id = kRemoved;
  }
  void Clear() {
    _added.clear();
    if (!_raising) _entries.clear();
    for (auto& e : _entries) e.id = kRemoved;
  }
  bool Empty() const { return Count() == 0; }
  size_t Count() const {
    size_t n = _added.size();
    for (auto& e : _entries) n += e.id != kRemoved;
    return n;
  }

  // Listeners added while raising are called from the next raise on. A raise copies nothing
  // (it runs in every frame): the entries stay in place until the outermost raise ends, and
  // those added meanwhile wait beside them.
  void Invoke(Args... args) {
    if (_entries.empty()) return;
    Raising raising(*this);
    const size_t n = _entries.size();
    for (size_t i = 0; i < n; ++i) {
      Entry& e = _entries[i];
      if (e.id == kRemoved || (e.owned && e.owner.expired())) continue;
      e.fn(args...);
    }
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Entry {
    ListenerId id;
    bool owned;
    std::weak_ptr<char> owner;
    Fn fn;
  };
  static constexpr ListenerId kRemoved = 0;
  // Counts the raises under way; the last to end drops what was removed and takes in what was
  // added, even when a listener throws.
  struct Raising {
    Event& event;
    explicit Raising(Event& e) : event(e) { ++event._raising; }
    ~Raising() {
      if (--event._raising > 0) return;
      std::erase_if(event._entries, [](const Entry& e) {
        return e.id == kRemoved || (e.owned && e.owner.expired());
      });
      for (auto& e : event._added) event._entries.push_back(std::move(e));
      event._added.clear();
    }
  };
  std::vector<Entry> _entries;
  std::vector<Entry> _added;
  int _raising = 0;
  ListenerId _nextId = 0;
};

}  // namespace cj
