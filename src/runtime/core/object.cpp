// SPDX-License-Identifier: MIT
#include "runtime/core/object.hpp"

#include <algorithm>

#include "runtime/core/runtime.hpp"

namespace cj {

Object::Object(Runtime& runtime, std::string name) : _runtime(runtime), _name(std::move(name)) {}

Object::~Object() {
  // a deep tree is freed without recursion: each object goes once its children are moved out
  std::vector<std::unique_ptr<Object>> pending = std::move(_children);
  while (!pending.empty()) {
    std::unique_ptr<Object> o = std::move(pending.back());
    pending.pop_back();
    for (auto& child : o->_children) pending.push_back(std::move(child));
    o->_children.clear();
  }
}

bool Object::ActiveInHierarchy() const {
  if (_activeInHierarchyKnown) return _activeInHierarchy;
  // up to the nearest object that knows, without recursion: a tree may be deeper than the stack
  bool active = true;
  // Stops at the first switched-off ancestor or the first cached answer. Only the object asked
  // stores the result, not those passed on the way.
  for (const Object* o = this; o && active; o = o->_parent) {
    if (o->_activeInHierarchyKnown) {
      active = o->_activeInHierarchy;
      break;
    }
    active = o->_active;
  }
  _activeInHierarchy = active;
  _activeInHierarchyKnown = true;
  return active;
}

// Recursive, as deep as the hierarchy: no list to allocate when a frame shows or hides objects.
void Object::ForgetActiveInHierarchy() {
  _activeInHierarchyKnown = false;
  for (auto& ch : _children) ch->ForgetActiveInHierarchy();
}

void Object::SetActive(bool active) {
  if (_active == active) return;
  bool parentActive = !_parent || _parent->ActiveInHierarchy();
  _active = active;
  ForgetActiveInHierarchy();
  if (parentActive) PropagateActive(active);
}

// Children that are switched off themselves are skipped with all below them, as they were inactive
// before and stay so.
void Object::PropagateActive(bool nowActive) {
  _runtime.OnActiveChanged(*this, nowActive);
  for (auto& ch : _children)
    if (ch->_active) ch->PropagateActive(nowActive);
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  for (Object* p = parent; p; p = p->_parent)
    if (p == this) return;  // would make a cycle
  Vec3 pos = _transform.Position();
  Quat rot = _transform.Rotation();
  Vec3 scale = _transform.LossyScale();
  bool wasActive = ActiveInHierarchy();

  std::unique_ptr<Object> self;
  if (_parent) {
    auto& siblings = _parent->_children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
  } else {
    self = _runtime.DetachRoot(this);
  }
  _parent = parent;
  _runtime.HierarchyChanged();
  Transform::BumpEpoch();
  ForgetActiveInHierarchy();
  if (parent) {
    parent->_children.push_back(std::move(self));
  } else {
    _runtime.AttachRoot(std::move(self));
  }
  if (worldPositionStays) {
    _transform.SetPosition(pos);
    _transform.SetRotation(rot);
    Vec3 ps = parent ? parent->_transform.LossyScale() : Vec3::One();
    _transform.SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x,
                              ps.y != 0 ? scale.y / ps.y : scale.y,
                              ps.z != 0 ? scale.z / ps.z : scale.z});
  }
  bool nowActive = ActiveInHierarchy();
  if (wasActive != nowActive) PropagateActive(nowActive);
}

Object* Object::GetChild(size_t index) const {
  return index < _children.size() ? _children[index].get() : nullptr;
}

Object* Object::FindChild(std::string_view name) const {
  for (auto& c : _children)
    if (c->_name == name) return c.get();
  return nullptr;
}

// An empty path gives this object, empty parts and "." stay put, and ".." climbs, giving null
// above a root. So "a//b/" finds the same object as "a/b".
Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (part == "..") {
      cur = cur->_parent;
    } else if (!part.empty() && part != ".") {
      cur = cur->FindChild(part);
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Object*>(cur);
}

std::string Object::Path() const {
  // built from the object up, without recursion: a tree may be deeper than the stack
  std::vector<const std::string*> names;
  size_t length = 0;
  for (const Object* o = this; o; o = o->_parent) {
    names.push_back(&o->_name);
    length += o->_name.size() + 1;
  }
  std::string path;
  path.reserve(length);
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (it != names.rbegin()) path += '/';
    path += **it;
  }
  return path;
}

Component* Object::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner is set first because OnComponentAdded may read it to decide whether the component
  // can be created now.
  c->_object = this;
  _components.push_back(std::move(component));
  _runtime.OnComponentAdded(*c);
  return c;
}

}  // namespace cj
