// SPDX-License-Identifier: MIT
#pragma once
// A scene object: a name, an active flag, a parent, children, a placement and owned components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"
#include "runtime/core/transform.hpp"

namespace cj {

class Component;
class Runtime;

class Object : public Trackable {
 public:
  Object(Runtime& runtime, std::string name);
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Runtime& GetRuntime() const { return _runtime; }
  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }

  bool ActiveSelf() const { return _active; }
  bool ActiveInHierarchy() const;
  // Switches the object on or off; components below it get OnEnable / OnDisable (and their
  // first OnCreate when the object becomes active for the first time).
  void SetActive(bool active);

  // The collision / hit-test layer, 0 to 31.
  int Layer = 0;

  Object* Parent() const { return _parent; }
  // Moves the object under `parent` (null: to the scene root), keeping its world placement.
  void SetParent(Object* parent, bool worldPositionStays = true);
  size_t ChildCount() const { return _children.size(); }
  Object* GetChild(size_t index) const;
  // The first direct child with this name, or null.
  Object* FindChild(std::string_view name) const;
  // A descendant by a path of names separated by '/', or null.
  Object* Find(std::string_view path) const;
  const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
  // The names from the scene root down to this object, joined by '/'.
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : _children)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }

  bool IsMarkedForDestroy() const { return _markedForDestroy; }

 private:
  friend class Runtime;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : _children) ch->CollectInChildren<T>(out, includeInactive);
  }
  void PropagateActive(bool nowActive);
  // This object's and its descendants' active state is worked out again when next asked.
  void ForgetActiveInHierarchy();

  Runtime& _runtime;
  std::string _name;
  Transform _transform{*this};
  bool _active = true;
  // ActiveInHierarchy, kept until this object or one above it is switched or moved
  mutable bool _activeInHierarchy = true;
  mutable bool _activeInHierarchyKnown = false;
  bool _markedForDestroy = false;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace cj
