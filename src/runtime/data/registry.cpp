// SPDX-License-Identifier: MIT
#include "runtime/data/registry.hpp"

#include <iterator>
#include <span>
#include <vector>

#include "runtime/core/errors.hpp"
#include "runtime/core/type_name.hpp"

namespace cj {

Registry::Registry(Runtime& runtime) : _runtime(runtime) {
  // These callbacks capture `this`, so the registry must stay at its address and outlive the
  // runtime's use of them.
  _runtime.SetComponentCloner({[this](const Component& src) { return Copy(src); },
                               [this](Component& c, const Runtime::RemapFn& f) { Remap(c, f); }});
  _runtime.SetPhysicsStepTest([this](const Component& c) {
    const ComponentType* type = TypeOf(c);
    // A component whose type is not registered counts as having the step, since nothing is known
    // about its overrides.
    return !type || type->HasPhysicsStep;
  });
  _runtime.SetUpdateTest([this](const Component& c) {
    const ComponentType* type = TypeOf(c);
    return !type || type->HasUpdate;
  });
}

// Throws instead of returning null, so Inherit needs both the base and the inheriting type
// registered beforehand.
ComponentType* Registry::Entry(std::type_index type, const char* role) const {
  auto it = _byType.find(type);
  if (it == _byType.end())
    throw InvalidOperationError(std::string("Registry: the ") + role + " " + TypeName(type) +
                                " is not registered yet; register its subsystem first");
  return it->second;
}

void Registry::NameTaken(const std::string& name, std::type_index had, std::type_index wanted) {
  throw InvalidOperationError("Registry: the component name \"" + name + "\" is taken by " +
                              TypeName(had) + "; can't register " + TypeName(wanted) + " under it");
}

const ComponentType* Registry::Find(std::string_view name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second.get();
}

const ComponentType* Registry::TypeOf(const Component& c) const {
  // typeid gives the object's dynamic type and the match is exact: a derived component is not
  // found through its registered base.
  auto it = _byType.find(typeid(c));
  return it == _byType.end() ? nullptr : it->second;
}

namespace {
// "Type.Method" or "Method"
struct MethodName {
  std::string_view type, name;
  explicit MethodName(std::string_view method) : name(method) {
    // Splits at the last dot, so "A.B.C" gives type "A.B" and name "C". Both views point into the
    // caller's text, which must outlive this object.
    if (size_t dot = method.rfind('.'); dot != std::string_view::npos) {
      type = method.substr(0, dot);
      name = method.substr(dot + 1);
    }
  }
  bool IsObjectSetActive() const {
    return name == "SetActive" && (type.empty() || type == "Object");
  }
};
}  // namespace

const MethodInfo* Registry::MethodOf(const Component& c, std::string_view type,
                                     std::string_view name) const {
  if (!c.IsAlive()) return nullptr;
  const ComponentType* t = TypeOf(c);
  if (!t || (!type.empty() && t->Name != type)) return nullptr;
  auto m = t->Methods.find(name);
  return m == t->Methods.end() ? nullptr : &m->second;
}

bool Registry::Offers(const Object& target, std::string_view method) const {
  MethodName m(method);
  // Has to answer by the same rules as Invoke, because callers use it to learn whether a call
  // would reach anything.
  if (m.IsObjectSetActive()) return true;
  for (auto& c : target.Components())
    if (MethodOf(*c, m.type, m.name)) return true;
  return false;
}

int Registry::Invoke(Object& target, std::string_view method, const MethodArg& arg) const {
  MethodName m(method);
  if (m.IsObjectSetActive()) {
    bool on = true;
    if (auto* b = std::get_if<bool>(&arg)) on = *b;
    if (auto* i = std::get_if<int>(&arg)) on = *i != 0;
    target.SetActive(on);
    return 1;
  }
  int called = 0;
  // a call may add or remove components of the target: walk a copy, on the stack for the few
  // components an object has (a call runs for animation events, in frames of play)
  const auto& all = target.Components();
  Component* few[8];
  std::vector<Component*> many;
  Component** comps = few;
  if (all.size() > std::size(few)) {
    many.resize(all.size());
    comps = many.data();
  }
  for (size_t i = 0; i < all.size(); ++i) comps[i] = all[i].get();
  for (Component* c : std::span(comps, all.size())) {
    if (const MethodInfo* info = MethodOf(*c, m.type, m.name)) {
      info->Call(*c, arg);
      ++called;
    }
  }
  return called;
}

std::unique_ptr<Component> Registry::Copy(const Component& src) const {
  const ComponentType* type = TypeOf(src);
  if (!type) return nullptr;
  // Starts from a newly made component, so what is not a listed field keeps its initial value.
  // References still point at the source's targets until Remap moves them.
  auto copy = type->Make();
  for (auto& f : type->Fields.Entries()) f.Copy(src, *copy);
  return copy;
}

void Registry::Remap(Component& copy, const Runtime::RemapFn& remap) const {
  const ComponentType* type = TypeOf(copy);
  if (!type) return;
  for (auto& f : type->Fields.Entries()) f.Remap(copy, remap);
}

}  // namespace cj
