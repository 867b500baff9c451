// SPDX-License-Identifier: MIT
#pragma once
// A module's service of a runtime, made on first use as T(Runtime&). For code that needs the
// service's own header but not the runtime's (Component::Input(), Physics()).
#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace cj {

class Runtime;

// The service registered under `type`, or null.
void* FindServiceOf(Runtime& runtime, std::type_index type);
// Registers `service` under `type` (the last to go when the runtime ends) and returns it.
void* AddServiceTo(Runtime& runtime, std::type_index type, std::shared_ptr<void> service);

// Each service type's own small number, the same in every runtime: a frame asks for services
// many times (Input(), Physics()), and an index into a short array costs no hashing of the type's
// name and no walk of a table's nodes, each a cold cache line after the frame's wait.
std::size_t NextServiceSlot();
template <class T>
std::size_t ServiceSlot() {
  static const std::size_t slot = NextServiceSlot();
  return slot;
}
// The service remembered in `slot`, or null; remembering one.
void* ServiceInSlot(Runtime& runtime, std::size_t slot);
void SetServiceSlot(Runtime& runtime, std::size_t slot, void* service);

template <class T>
T& ServiceOf(Runtime& runtime) {
  const std::size_t slot = ServiceSlot<T>();
  if (void* kept = ServiceInSlot(runtime, slot)) return *static_cast<T*>(kept);
  void* found = FindServiceOf(runtime, typeid(T));
  if (!found) found = AddServiceTo(runtime, typeid(T), std::make_shared<T>(runtime));
  SetServiceSlot(runtime, slot, found);
  return *static_cast<T*>(found);
}

}  // namespace cj
