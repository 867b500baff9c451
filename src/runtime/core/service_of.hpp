// SPDX-License-Identifier: MIT
#pragma once
// A module's service of a runtime, made on first use as T(Runtime&). For code that needs the
// service's own header but not the runtime's (Component::Input(), Physics()).
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace cj {

class Runtime;

// The service registered under `type`, or null.
void* FindServiceOf(Runtime& runtime, std::type_index type);
// Registers `service` under `type` (the last to go when the runtime ends) and returns it.
void* AddServiceTo(Runtime& runtime, std::type_index type, std::shared_ptr<void> service);

template <class T>
T& ServiceOf(Runtime& runtime) {
  if (void* found = FindServiceOf(runtime, typeid(T))) return *static_cast<T*>(found);
  return *static_cast<T*>(AddServiceTo(runtime, typeid(T), std::make_shared<T>(runtime)));
}

}  // namespace cj
