// SPDX-License-Identifier: MIT
#pragma once
// Weak handles to objects and components: a Ref reads as empty once its target is destroyed.
#include <memory>

namespace cj {

// Base of everything a Ref can point at. The token dies with the target (or when it is
// destroyed by the runtime, whichever comes first).
class Trackable {
 public:
  Trackable() : _alive(std::make_shared<char>(0)) {}
  Trackable(const Trackable&) : _alive(std::make_shared<char>(0)) {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() = default;
  bool IsAlive() const { return _alive != nullptr; }
  std::weak_ptr<char> Token() const { return _alive; }

 protected:
  void MarkDead() { _alive.reset(); }

 private:
  std::shared_ptr<char> _alive;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U>
  Ref(const Ref<U>& other) : _token(other.Token()), _ptr(other.Raw()) {}

  void Reset(T* target = nullptr) {
    _ptr = target;
    _token = target ? static_cast<const Trackable*>(target)->Token() : std::weak_ptr<char>{};
  }
  T* Get() const { return _token.expired() ? nullptr : _ptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  // Set but whose target is gone.
  bool IsDangling() const { return _ptr != nullptr && _token.expired(); }

  std::weak_ptr<char> Token() const { return _token; }
  T* Raw() const { return _ptr; }

 private:
  std::weak_ptr<char> _token;
  T* _ptr = nullptr;
};

}  // namespace cj
