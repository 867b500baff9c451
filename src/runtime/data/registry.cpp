#include "runtime/data/registry.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/core/type_name.hpp"

namespace cj {

Registry::Registry(Runtime& runtime) : _runtime(runtime) {
  _runtime.SetComponentCloner({[this](const Component& src) { return Copy(src); },
                               [this](Component& c, const Runtime::RemapFn& f) { Remap(c, f); }});
  _runtime.SetPhysicsStepTest([this](const Component& c) {
    const ComponentType* type = TypeOf(c);
    return !type || type->HasPhysicsStep;
  });
}

ComponentType* Registry::Entry(std::type_index type, const char* role) const {
  auto it = _byType.find(type);
  if (it == _byType.end())
    throw InvalidOperationError(std::string("Registry: the ") + role + " " + TypeName(type) +
                                " is not registered yet; register its subsystem first");
  return it->second;
}

void Registry::NameTaken(const std::string& name, std::type_index had, std::type_index wanted) {
  throw InvalidOperationError("Registry: the component name \"" + name + "\" is taken by " + TypeName(had) +
                              "; can't register " + TypeName(wanted) + " under it");
}

const ComponentType* Registry::Find(std::string_view name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second.get();
}

const ComponentType* Registry::TypeOf(const Component& c) const {
  auto it = _byType.find(typeid(c));
  return it == _byType.end() ? nullptr : it->second;
}

int Registry::Invoke(Object& target, std::string_view method, const MethodArg& arg) const {
  std::string_view typeName;
  std::string_view name = method;
  if (size_t dot = method.rfind('.'); dot != std::string_view::npos) {
    typeName = method.substr(0, dot);
    name = method.substr(dot + 1);
  }
  if (name == "SetActive" && (typeName.empty() || typeName == "Object")) {
    bool on = true;
    if (auto* b = std::get_if<bool>(&arg)) on = *b;
    if (auto* i = std::get_if<int>(&arg)) on = *i != 0;
    target.SetActive(on);
    return 1;
  }
  int called = 0;
  std::vector<Component*> comps;
  for (auto& c : target.Components()) comps.push_back(c.get());
  for (Component* c : comps) {
    if (!c->IsAlive()) continue;
    const ComponentType* type = TypeOf(*c);
    if (!type || (!typeName.empty() && type->Name != typeName)) continue;
    auto m = type->Methods.find(name);
    if (m == type->Methods.end()) continue;
    m->second.Call(*c, arg);
    ++called;
  }
  return called;
}

std::unique_ptr<Component> Registry::Copy(const Component& src) const {
  const ComponentType* type = TypeOf(src);
  if (!type) return nullptr;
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
