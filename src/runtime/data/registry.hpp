// SPDX-License-Identifier: MIT
#pragma once
// The component registry: for every component type its name, how to make one, the table of its
// configured fields and the methods that content may call by name (animation events, UI
// callback lists). Loading, Instantiate, animation events and callback lists all go through it.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "runtime/data/field_table.hpp"
#include "runtime/data/method_arg.hpp"

namespace cj {

struct MethodInfo {
  std::string Name;
  std::function<void(Component&, const MethodArg&)> Call;
};

struct ComponentType {
  std::string Name;
  std::type_index Type{typeid(void)};
  std::function<std::unique_ptr<Component>()> Make;
  FieldTable<Component> Fields;
  std::map<std::string, MethodInfo, std::less<>> Methods;
  // The type (or a base below Component) overrides OnPhysicsStep.
  bool HasPhysicsStep = true;
  // The type (or a base below Component) overrides OnUpdate.
  bool HasUpdate = true;
};

template <class T>
class TypeBuilder;  // type_builder.hpp, where the fields and methods are listed

class Registry {
 public:
  explicit Registry(Runtime& runtime);
  Runtime& GetRuntime() const { return _runtime; }

  // A subsystem's one registration entry, `void RegisterXComponents(Registry&)`. It starts with
  // `if (!r.FirstRegistration(RegisterXComponents)) return;` and then calls the entries of the
  // subsystems it builds on, so that any caller (the game, a test, a benchmark) registers a
  // subsystem and what it needs with one call, in any order, any number of times.
  using RegisterFn = void (*)(Registry&);
  bool FirstRegistration(RegisterFn entry) { return _entries.insert(entry).second; }

  // Registers T under `name` (T must be default-constructible; include type_builder.hpp).
  // Registering it again returns the existing entry, whose fields then stay listed once; another
  // type under a taken name is an error naming both.
  template <class T>
  TypeBuilder<T> Add(const std::string& name) {
    auto it = _byName.find(name);
    if (it != _byName.end() && it->second->Type != typeid(T))
      NameTaken(name, it->second->Type, typeid(T));
    if (it == _byName.end()) {
      auto type = std::make_unique<ComponentType>();
      type->Name = name;
      type->Type = typeid(T);
      type->Make = [] { return std::make_unique<T>(); };
      type->HasPhysicsStep = !std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>;
      type->HasUpdate = !std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>;
      it = _byName.emplace(name, std::move(type)).first;
      _byType[typeid(T)] = it->second.get();
    }
    return TypeBuilder<T>(*it->second);
  }
  // Copies the fields and methods of an already registered base type into T's entry (once).
  template <class T, class Base>
  void Inherit() {
    ComponentType* base = Entry(typeid(Base), "base type of an inheriting component");
    ComponentType* self = Entry(typeid(T), "component that inherits fields");
    self->Fields.Append(base->Fields.Entries());
    for (auto& [k, m] : base->Methods) self->Methods.emplace(k, m);
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* TypeOf(const Component& c) const;

  // Calls `method` on every component of `target` that has it (or only on those of the named
  // type when `method` is "Type.Method"). Returns how many were called. The object's own
  // "SetActive" is offered too.
  int Invoke(Object& target, std::string_view method, const MethodArg& arg = {}) const;
  // Whether Invoke would call anything on `target` now.
  bool Offers(const Object& target, std::string_view method) const;

  std::unique_ptr<Component> Copy(const Component& src) const;
  void Remap(Component& copy, const Runtime::RemapFn& remap) const;

 private:
  ComponentType* Entry(std::type_index type, const char* role) const;
  const MethodInfo* MethodOf(const Component& c, std::string_view type,
                             std::string_view name) const;
  [[noreturn]] static void NameTaken(const std::string& name, std::type_index had,
                                     std::type_index wanted);

  Runtime& _runtime;
  std::set<RegisterFn> _entries;
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _byName;
  std::unordered_map<std::type_index, ComponentType*> _byType;
};

}  // namespace cj
