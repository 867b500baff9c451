// SPDX-License-Identifier: MIT
#include "runtime/core/runtime.hpp"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <span>
#include <unordered_set>
#include <vector>

#include "runtime/core/camera.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/core/type_name.hpp"

namespace cj {

Runtime::Runtime()
    : _prefs(std::make_unique<cj::Prefs>()),
      _device(std::make_unique<cj::Device>()),
      _camera(std::make_unique<Camera>()),
      _trace(std::make_unique<cj::Trace>()) {}

void* FindServiceOf(Runtime& runtime, std::type_index type) {
  auto it = runtime._services.find(type);
  return it == runtime._services.end() ? nullptr : it->second.get();
}

std::size_t NextServiceSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void* ServiceInSlot(Runtime& runtime, std::size_t slot) {
  return slot < runtime._serviceSlots.size() ? runtime._serviceSlots[slot] : nullptr;
}

void SetServiceSlot(Runtime& runtime, std::size_t slot, void* service) {
  if (slot >= runtime._serviceSlots.size()) runtime._serviceSlots.resize(slot + 1, nullptr);
  runtime._serviceSlots[slot] = service;
}

void* AddServiceTo(Runtime& runtime, std::type_index type, std::shared_ptr<void> service) {
  void* raw = service.get();
  runtime._services.emplace(type, service);
  runtime._serviceOrder.push_back(std::move(service));
  return raw;
}

Runtime::~Runtime() {
  auto roots = std::vector<Object*>{};
  for (auto& r : _roots) roots.push_back(r.get());
  DestroyNow(roots);
  _timers.clear();
  _systems.clear();
  // services go in reverse order of creation; one that asks for another while it goes finds it
  // only while that one is still there
  _services.clear();
  _serviceSlots.clear();
  while (!_serviceOrder.empty()) _serviceOrder.pop_back();
}

namespace {
// "GameError", "std::out_of_range": the game's own errors without the namespace
std::string ErrorTypeName(const std::exception& e) {
  std::string s = TypeName(typeid(e));
  if (s.rfind("cj::", 0) == 0) s = s.substr(4);
  return s;
}
}  // namespace

// Keeps one failing callback from stopping the rest of the frame. Only exceptions derived from
// std::exception are caught; others pass through.
void Runtime::Guarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    std::string what = e.what();
    _log.Error("{0}", what.empty() || what == "std::exception" ? ErrorTypeName(e) : what);
  }
}

// ---------------------------------------------------------------- objects

Object* Runtime::CreateObject(std::string name, Object* parent) {
  auto obj = std::make_unique<Object>(*this, std::move(name));
  Object* raw = obj.get();
  HierarchyChanged();
  if (parent) {
    raw->_parent = parent;
    raw->ForgetActiveInHierarchy();
    parent->_children.push_back(std::move(obj));
  } else {
    _roots.push_back(std::move(obj));
  }
  return raw;
}

void Runtime::AttachRoot(std::unique_ptr<Object> object) {
  HierarchyChanged();
  _roots.push_back(std::move(object));
}

std::unique_ptr<Object> Runtime::DetachRoot(Object* object) {
  auto it =
      std::find_if(_roots.begin(), _roots.end(), [object](auto& r) { return r.get() == object; });
  if (it == _roots.end()) return nullptr;
  auto owned = std::move(*it);
  _roots.erase(it);
  HierarchyChanged();
  return owned;
}

// Several roots may share the first name; they are tried in order until one holds the rest.
// "A/B/C" looks for "B/C" under each root named A.
Object* Runtime::FindObject(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : _roots) {
    if (r->Name() != first || r->_markedForDestroy) continue;
    if (slash == std::string_view::npos) return r.get();
    if (Object* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Copies the objects only and notes each original with its copy in the map; Instantiate adds the
// components later. The copy points at its parent, but putting it in the parent's list is left to
// the caller.
std::unique_ptr<Object> Runtime::Clone(
    const Object& original, Object* parent,
    std::unordered_map<const Trackable*, const Trackable*>& map) {
  auto copy = std::make_unique<Object>(*this, original.Name());
  Object* raw = copy.get();
  map[&original] = raw;
  raw->_parent = parent;
  raw->_active = original._active;
  raw->ForgetActiveInHierarchy();
  raw->Layer = original.Layer;
  raw->_transform.SetLocalPosition(original._transform.LocalPosition());
  raw->_transform.SetLocalRotation(original._transform.LocalRotation());
  raw->_transform.SetLocalScale(original._transform.LocalScale());
  for (auto& ch : original._children) {
    if (ch->_markedForDestroy) continue;
    raw->_children.push_back(Clone(*ch, raw, map));
  }
  return copy;
}

Object* Runtime::Instantiate(const Object& original, Object* parent) {
  if (!_cloner.Copy) throw InvalidOperationError("Instantiate: no component registry");
  std::unordered_map<const Trackable*, const Trackable*> map;
  BeginBatch();
  auto tree = Clone(original, parent, map);
  Object* raw = tree.get();
  HierarchyChanged();
  if (parent) {
    parent->_children.push_back(std::move(tree));
  } else {
    _roots.push_back(std::move(tree));
  }
  // components once the whole tree exists; references are moved over when all copies exist
  std::vector<Component*> copies;
  std::function<void(const Object&, Object&)> addComponents = [&](const Object& src, Object& dst) {
    for (auto& c : src._components) {
      if (!c->IsAlive() || c->_markedForDestroy) continue;
      auto cc = _cloner.Copy(*c);
      if (!cc) continue;
      cc->_enabled = c->_enabled;
      map[c.get()] = cc.get();
      copies.push_back(dst.AddComponent(std::move(cc)));
    }
    size_t j = 0;
    for (auto& ch : src._children) {
      if (ch->_markedForDestroy) continue;
      addComponents(*ch, *dst._children[j++]);
    }
  };
  addComponents(original, *raw);
  RemapFn remap = [&map](const Trackable* p) -> const Trackable* {
    auto it = map.find(p);
    return it == map.end() ? p : it->second;
  };
  for (Component* c : copies) _cloner.Remap(*c, remap);
  EndBatch();
  return raw;
}

void Runtime::Destroy(Object* object) {
  if (!object || object->_markedForDestroy) return;
  object->_markedForDestroy = true;
  HierarchyChanged();
  _destroyQueue.push_back(object);
}

void Runtime::Destroy(Component* component) {
  if (!component || component->_markedForDestroy) return;
  component->_markedForDestroy = true;
  _componentDestroyQueue.push_back(component);
}

// ChangeScene compares roots only, so the request is passed up to the root and keeps that whole
// tree.
void Runtime::KeepAcrossScenes(Object* object) {
  while (object->Parent()) object = object->Parent();
  if (std::find(_keptRoots.begin(), _keptRoots.end(), object) == _keptRoots.end())
    _keptRoots.push_back(object);
}

void Runtime::DestroyNow(const std::vector<Object*>& objects) {
  std::unordered_set<Component*> dying;
  std::vector<Object*> tops;  // the given objects that were alive, each with its whole tree
  for (Object* object : objects) {
    if (!object->IsAlive()) continue;
    tops.push_back(object);
    for (Object* done : ChildrenFirst(object)) {
      for (auto& c : done->_components) {
        if (!c->IsAlive()) continue;
        Component* raw = c.get();
        if (raw->_enabledCalled) {
          raw->_enabledCalled = false;
          Guarded([raw] { raw->OnDisable(); });
        }
        if (raw->_created) Guarded([raw] { raw->OnDestroy(); });
        raw->MarkDead();
        dying.insert(raw);
      }
      done->MarkDead();
    }
  }
  if (tops.empty()) return;
  HierarchyChanged();
  std::erase_if(_keptRoots,
                [&](Object* o) { return std::find(tops.begin(), tops.end(), o) != tops.end(); });
  RemoveTrees(tops, dying);
}

std::vector<Object*> Runtime::ChildrenFirst(Object* top) {
  // in child order, without recursion: a tree may be deeper than the stack
  std::vector<Object*> order;
  std::vector<std::pair<Object*, size_t>> stack{{top, 0}};
  while (!stack.empty()) {
    auto& [o, next] = stack.back();
    if (next < o->_children.size()) {
      // next is advanced before the push, which may reallocate the stack and invalidate both
      // references. For A with children B and C, and D under B, the order is D, B, C, A.
      Object* child = o->_children[next++].get();
      stack.push_back({child, 0});
    } else {
      order.push_back(o);
      stack.pop_back();
    }
  }
  return order;
}

// Expects the trees to be marked dead already. The component lists are cleaned first, because
// erasing an object from its owner's list frees it with its components and children.
void Runtime::RemoveTrees(const std::vector<Object*>& tops,
                          const std::unordered_set<Component*>& dying) {
  // one pass over each list, however many objects go: a scene change drops every root at once
  std::erase_if(_components, [&](Component* c) { return dying.count(c) != 0; });
  std::erase_if(_physicsStepComponents, [&](Component* c) { return dying.count(c) != 0; });
  std::erase_if(_updateComponents, [&](Component* c) { return dying.count(c) != 0; });
  std::erase_if(_unstarted, [&](Component* c) { return dying.count(c) != 0; });
  std::erase_if(_pendingCreation, [&](Component* c) { return dying.count(c) != 0; });
  std::unordered_set<const Object*> gone(tops.begin(), tops.end());
  // an object under another that goes is freed with it; the others leave their parent's list
  std::unordered_set<Object*> parents;
  bool roots = false;
  for (Object* o : tops) {
    // With A and its child B both given, A is dead, so its list is left alone and B is freed along
    // with it. A parent that lives on has the object erased from its list.
    if (!o->_parent) {
      roots = true;
    } else if (o->_parent->IsAlive()) {
      parents.insert(o->_parent);
    }
  }
  for (Object* parent : parents)
    std::erase_if(parent->_children, [&](auto& c) { return gone.count(c.get()) != 0; });
  if (roots) std::erase_if(_roots, [&](auto& r) { return gone.count(r.get()) != 0; });
}

void Runtime::DestroyComponentNow(Component* c) {
  if (!c->IsAlive()) return;
  if (c->_enabledCalled) {
    c->_enabledCalled = false;
    Guarded([c] { c->OnDisable(); });
  }
  if (c->_created) Guarded([c] { c->OnDestroy(); });
  c->MarkDead();
  HierarchyChanged();
  std::erase(_components, c);
  std::erase(_physicsStepComponents, c);
  std::erase(_updateComponents, c);
  std::erase(_unstarted, c);
  std::erase(_pendingCreation, c);
  auto& list = c->_object->_components;
  std::erase_if(list, [c](auto& p) { return p.get() == c; });
}

void Runtime::AbandonBatch(const std::vector<Object*>& roots) {
  std::unordered_set<Component*> dying;
  std::vector<Object*> tops;
  for (Object* r : roots) {
    if (!r->IsAlive()) continue;  // listed twice, or under another root of the list
    tops.push_back(r);
    for (Object* o : ChildrenFirst(r)) {
      for (auto& c : o->_components) {
        c->MarkDead();
        dying.insert(c.get());
      }
      o->MarkDead();
    }
  }
  HierarchyChanged();
  RemoveTrees(tops, dying);
  if (_batchDepth > 0) --_batchDepth;
}

// ---------------------------------------------------------------- lifecycle

void Runtime::OnComponentAdded(Component& c) {
  HierarchyChanged();
  _components.push_back(&c);
  if (!_hasPhysicsStep || _hasPhysicsStep(c)) _physicsStepComponents.push_back(&c);
  if (!_hasUpdate || _hasUpdate(c)) _updateComponents.push_back(&c);
  _unstarted.push_back(&c);
  if (_batchDepth > 0) {
    _pendingCreation.push_back(&c);
    return;
  }
  c._loaded = true;
  Component* raw = &c;
  Guarded([raw] { raw->OnLoad(); });
  if (c.IsAlive() && c._object->ActiveInHierarchy()) Create(c);
}

void Runtime::EndBatch() {
  // Only the outermost batch brings components up: at depth 2 the first call leaves 1 and returns,
  // the second reaches 0 and goes on. Without an open batch the call does nothing.
  if (_batchDepth == 0 || --_batchDepth > 0) return;
  auto pending = std::move(_pendingCreation);
  _pendingCreation.clear();
  // assets of every component first, then every creation step, then the enable steps, as a
  // scene comes up as a whole
  for (Component* c : pending) {
    if (!c->IsAlive() || c->_loaded) continue;
    c->_loaded = true;
    Guarded([c] { c->OnLoad(); });
  }
  std::vector<Component*> created;
  for (Component* c : pending) {
    // An earlier OnCreate may have switched this object on and so created the component already.
    // Those still inactive are left for OnActiveChanged.
    if (!c->IsAlive() || c->_created || !c->_object->ActiveInHierarchy()) continue;
    c->_created = true;
    Guarded([c] { c->OnCreate(); });
    created.push_back(c);
  }
  for (Component* c : created) {
    if (c->IsAlive() && c->IsActiveAndEnabled() && !c->_enabledCalled) {
      c->_enabledCalled = true;
      Guarded([c] { c->OnEnable(); });
    }
  }
}

void Runtime::Create(Component& c) {
  if (c._created) return;
  // Set before the call, so re-entry through OnActiveChanged returns at once. If OnCreate throws a
  // std::exception, the component still counts as created and OnEnable can follow.
  c._created = true;
  Component* raw = &c;
  Guarded([raw] { raw->OnCreate(); });
  if (raw->IsAlive() && raw->IsActiveAndEnabled() && !raw->_enabledCalled) {
    raw->_enabledCalled = true;
    Guarded([raw] { raw->OnEnable(); });
  }
}

void Runtime::OnActiveChanged(Object& o, bool nowActive) {
  // a call may add or remove components: walk a copy, on the stack for the few an object has
  Component* few[8];
  std::vector<Component*> many;
  Component** comps = few;
  const size_t count = o._components.size();
  if (count > std::size(few)) {
    many.resize(count);
    comps = many.data();
  }
  for (size_t i = 0; i < count; ++i) comps[i] = o._components[i].get();
  for (Component* c : std::span(comps, count)) {
    if (!c->IsAlive()) continue;
    if (nowActive) {
      if (!c->_created) {
        if (_batchDepth == 0) Create(*c);
      } else if (c->_enabled && !c->_enabledCalled) {
        c->_enabledCalled = true;
        Guarded([c] { c->OnEnable(); });
      }
    } else if (c->_enabledCalled) {
      c->_enabledCalled = false;
      Guarded([c] { c->OnDisable(); });
    }
  }
}

void Runtime::OnEnabledChanged(Component& c) {
  // Before creation there is nothing to call: Create and EndBatch read the enabled state
  // themselves.
  if (!c._created) return;
  bool on = c.IsActiveAndEnabled();
  Component* raw = &c;
  if (on && !c._enabledCalled) {
    c._enabledCalled = true;
    Guarded([raw] { raw->OnEnable(); });
  } else if (!on && c._enabledCalled) {
    c._enabledCalled = false;
    Guarded([raw] { raw->OnDisable(); });
  }
}

// ---------------------------------------------------------------- the frame

void Runtime::AddSystem(FramePhase phase, std::function<void()> fn) {
  _systems.emplace_back(phase, std::move(fn));
}

void Runtime::AddWakeSource(std::function<FrameDue()> source) {
  _wakeSources.push_back(std::move(source));
}

FrameDue Runtime::NextFrameDue() const {
  // work left for the next frame: creations, removals, a scene to load, components to start
  if (!_pendingCreation.empty() || !_destroyQueue.empty() || !_componentDestroyQueue.empty() ||
      _scenes.HasPending())
    return FrameDue::Now();
  for (const Component* c : _unstarted)
    if (c->IsAlive() && c->_created && !c->_started && c->IsActiveAndEnabled())
      return FrameDue::Now();
  FrameDue due = FrameDue::StillFor(FrameDue::kNever);
  const double now = _time.TimeSinceStart();
  for (const Timer& t : _timers)
    if (!t.owned || !t.owner.expired()) due.Merge(FrameDue::StillFor(t.due - now));
  for (const auto* list : {&_updateComponents, &_physicsStepComponents})
    for (const Component* c : *list) {
      if (!c->IsAlive() || !c->_started || !c->IsActiveAndEnabled()) continue;
      due.Merge(c->NextFrameDue());
      if (due.IsNow()) return FrameDue::Now();
    }
  for (const auto& source : _wakeSources) {
    due.Merge(source());
    if (due.IsNow()) return FrameDue::Now();
  }
  return due;
}

void Runtime::RunPhase(FramePhase phase) {
  for (size_t i = 0; i < _systems.size(); ++i)
    if (_systems[i].first == phase) Guarded(_systems[i].second);
}

void Runtime::RunAfter(float seconds, const Trackable* owner, std::function<void()> fn) {
  // A negative wait counts as zero. Whether there was an owner is stored apart, because an empty
  // weak_ptr also reads as expired and a timer without an owner would otherwise never run.
  _timers.push_back({_time.TimeSinceStart() + std::max(0.0f, seconds), ++_timerOrder,
                     owner != nullptr, owner ? owner->Token() : std::weak_ptr<char>{},
                     std::move(fn)});
}

void Runtime::Step(float dt) {
  _time.BeginFrame(dt);
  RunPhase(FramePhase::BeforePhysicsStep);

  _physicsAccumulator += dt;
  // a small tolerance, so that frames of one step's length give exactly one step each
  constexpr double kTolerance = 1e-6;
  const double most =
      GameTime::kMaxPhysicsStepsPerFrame * static_cast<double>(GameTime::kPhysicsStep);
  // Time beyond the cap is dropped, so a long stall doesn't pile up catch-up steps.
  if (_physicsAccumulator > most) _physicsAccumulator = most;
  while (_physicsAccumulator >= GameTime::kPhysicsStep - kTolerance) {
    // The tolerance can let a step run slightly early, so the rest is held at zero or above. If
    // the step were 0.02, a frame of 0.05 would give two steps and leave 0.01, a fraction of 0.5.
    _physicsAccumulator = std::max(0.0, _physicsAccumulator - GameTime::kPhysicsStep);
    PhysicsStep();
  }
  _time.SetPhysicsStepFraction(
      static_cast<float>(std::min(1.0, _physicsAccumulator / GameTime::kPhysicsStep)));

  // components made by an OnStart or an OnUpdate start in the next frame
  const size_t unstarted = _unstarted.size(), updating = _updateComponents.size();
  bool started = false;
  for (size_t i = 0; i < unstarted && i < _unstarted.size(); ++i) {
    Component* c = _unstarted[i];
    if (c->IsAlive() && c->_created && !c->_started && c->IsActiveAndEnabled()) {
      c->_started = true;
      started = true;
      Guarded([c] { c->OnStart(); });
    }
  }
  if (started) std::erase_if(_unstarted, [](Component* c) { return c->_started; });
  for (size_t i = 0; i < updating && i < _updateComponents.size(); ++i) {
    Component* c = _updateComponents[i];
    if (c->IsAlive() && c->_started && c->IsActiveAndEnabled()) Guarded([c] { c->OnUpdate(); });
  }
  RunPhase(FramePhase::AfterUpdate);

  if (!_timers.empty()) {
    double now = _time.TimeSinceStart() + 1e-9;
    std::vector<Timer> due;
    for (auto it = _timers.begin(); it != _timers.end();) {
      if (it->due <= now) {
        // Due timers leave the list before any of them runs, so one added by a callback waits for
        // a later frame, even with no delay.
        due.push_back(std::move(*it));
        it = _timers.erase(it);
      } else {
        ++it;
      }
    }
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& t : due)
      if (!t.owned || !t.owner.expired()) Guarded(t.fn);
  }

  RunPhase(FramePhase::Animate);
  EndOfFrame();
}

void Runtime::PhysicsStep() {
  size_t n = _physicsStepComponents.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = _physicsStepComponents[i];
    // Physics steps come before OnStart within a frame, so a component's first OnPhysicsStep falls
    // in a later frame than its OnStart.
    if (c->IsAlive() && c->_started && c->IsActiveAndEnabled())
      Guarded([c] { c->OnPhysicsStep(); });
  }
  RunPhase(FramePhase::PhysicsStep);
}

void Runtime::EndOfFrame() {
  // Repeats because OnDestroy may queue more; each queue is moved out first, so new entries don't
  // disturb the list being walked.
  while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
    auto comps = std::move(_componentDestroyQueue);
    _componentDestroyQueue.clear();
    // Components go before objects: DestroyNow frees the components of its objects, and a queued
    // pointer to one of them would then be stale.
    for (Component* c : comps) DestroyComponentNow(c);
    auto objs = std::move(_destroyQueue);
    _destroyQueue.clear();
    DestroyNow(objs);
  }
  RunPhase(FramePhase::EndOfFrame);
  if (auto name = _scenes.TakePending()) {
    // Guarded swallows the exception, so failure is assumed first and cleared only when the change
    // has run to its end.
    _lastLoadFailed = true;
    Guarded([&] {
      ChangeScene(*name);
      _lastLoadFailed = false;
    });
  }
}

void Runtime::ChangeScene(const std::string& name) {
  std::vector<Object*> drop;
  for (auto& r : _roots)
    if (std::find(_keptRoots.begin(), _keptRoots.end(), r.get()) == _keptRoots.end())
      drop.push_back(r.get());
  // The old scene is gone before the new one is built, so a failing builder doesn't bring it back.
  DestroyNow(drop);
  LoadSceneNow(name);
}

void Runtime::LoadSceneNow(const std::string& name) {
  _trace->Write(TraceCategory::Scene, "load " + name);
  if (!_sceneBuilder) throw InvalidOperationError("No scene builder: can't load " + name);
  _sceneBuilder(*this, name);
  _scenes.SetCurrent(name);
}

}  // namespace cj
