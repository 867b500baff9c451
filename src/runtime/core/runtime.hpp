// SPDX-License-Identifier: MIT
#pragma once
// One running game: its objects, its frame loop and its services. Tests make one per scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/core/frame_due.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/random.hpp"
#include "runtime/core/scene_manager.hpp"
#include "runtime/core/service_of.hpp"

namespace cj {

// Services whose users include their headers themselves.
class Camera;
class Device;
class Prefs;
class Trace;

// Where modules hook work into the frame (see the frame order in Runtime::Step).
enum class FramePhase { BeforePhysicsStep, PhysicsStep, AfterUpdate, Animate, EndOfFrame };

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // --- objects ---
  // A new active object at the scene root, or under `parent`.
  Object* CreateObject(std::string name, Object* parent = nullptr);
  // A copy of `original` and everything below it, with references into the copied tree moved to
  // the copies. Its components are created at once (when active), and start next frame.
  Object* Instantiate(const Object& original, Object* parent = nullptr);
  // Removal at the end of the frame: children first, each component's OnDestroy.
  void Destroy(Object* object);
  void Destroy(Component* component);
  // The object (a root) survives scene loads.
  void KeepAcrossScenes(Object* object);
  const std::vector<std::unique_ptr<Object>>& Roots() const { return _roots; }
  // Grows with every change of which objects and components there are and of where an object
  // hangs (not with switching one on or off): a follower of the whole tree (the render queue)
  // walks it again only once this moved.
  std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }
  void HierarchyChanged() { ++_hierarchyVersion; }
  // A path of names from the scene root ("Clock/HourHand"), or null.
  Object* FindObject(std::string_view path) const;
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive() && !c->_markedForDestroy &&
                                         (includeInactive || c->IsActiveAndEnabled()))
        out.push_back(t);
    return out;
  }
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    auto all = FindComponents<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // --- creation in batches (scene loading) ---
  // While a batch is open, new components wait; closing it creates them all, in order.
  void BeginBatch() { ++_batchDepth; }
  void EndBatch();
  // Throws away objects made in an open batch, without calling any of their steps.
  void AbandonBatch(const std::vector<Object*>& roots);

  // --- the frame ---
  // One frame of `dt` seconds: physics steps, OnStart, OnUpdate, timers, animation, end of
  // frame (removals, then a requested scene load). Input must be fixed before.
  void Step(float dt);
  // One fixed physics step, as Step runs it from its accumulator: OnPhysicsStep on the started
  // components, then the PhysicsStep systems (the physics world steps).
  void PhysicsStep();
  void AddSystem(FramePhase phase, std::function<void()> fn);
  // When the frame after the one just stepped is needed: pending work, timers, the components'
  // NextChangeIn and the services' wake sources (animators, physics, input, loads), the soonest.
  FrameDue NextFrameDue() const;
  // A service's say in NextFrameDue (an animator system, a physics world, input held down).
  void AddWakeSource(std::function<FrameDue()> source);
  void RunAfter(float seconds, const Trackable* owner, std::function<void()> fn);

  // Builds a scene's objects by name; set by whoever knows where scenes come from.
  using SceneBuilder = std::function<void(Runtime&, const std::string& name)>;
  void SetSceneBuilder(SceneBuilder builder) { _sceneBuilder = std::move(builder); }
  // Loads a scene now (outside a frame): used at start-up and by tests. Throws when it fails.
  void LoadSceneNow(const std::string& name);
  // Drops every object not kept across scenes, then loads `name`. Throws when it fails.
  void ChangeScene(const std::string& name);
  // Whether the last scene load at the end of a frame failed (it was logged).
  bool LastSceneLoadFailed() const { return _lastLoadFailed; }
  // Copies a component's configured fields; set by the component registry.
  // Maps a target of the original tree (an Object or Component, as Trackable*) to its copy.
  using RemapFn = std::function<const Trackable*(const Trackable*)>;
  struct ComponentCloner {
    std::function<std::unique_ptr<Component>(const Component& src)> Copy;
    std::function<void(Component& copy, const RemapFn& remap)> Remap;
  };
  void SetComponentCloner(ComponentCloner cloner) { _cloner = std::move(cloner); }
  // Tells whether a component's type has an OnPhysicsStep of its own; set by the component
  // registry, so that a physics step calls only those (without it every component is called).
  using PhysicsStepTest = std::function<bool(const Component&)>;
  void SetPhysicsStepTest(PhysicsStepTest test) { _hasPhysicsStep = std::move(test); }
  // The same for OnUpdate: a frame updates only the components whose type has one.
  void SetUpdateTest(PhysicsStepTest test) { _hasUpdate = std::move(test); }

  // --- services ---
  GameTime& Time() { return _time; }
  cj::Log& Log() { return _log; }
  cj::Prefs& Prefs() { return *_prefs; }
  cj::Random& Random() { return _random; }
  cj::Device& Device() { return *_device; }
  SceneManager& Scenes() { return _scenes; }
  Camera& MainCamera() { return *_camera; }
  cj::Trace& Trace() { return *_trace; }
  // A module's service, made on first use as T(Runtime&).
  template <class T>
  T& Service() {
    return ServiceOf<T>(*this);
  }
  template <class T>
  T* FindService() {
    return static_cast<T*>(FindServiceOf(*this, typeid(T)));
  }

  // Runs `fn` and logs what it throws at error level (the frame goes on).
  void Guarded(const std::function<void()>& fn);

  // --- called by Object and Component ---
  void OnComponentAdded(Component& c);
  void OnActiveChanged(Object& o, bool nowActive);
  void OnEnabledChanged(Component& c);
  void AttachRoot(std::unique_ptr<Object> object);
  std::unique_ptr<Object> DetachRoot(Object* object);

 private:
  void Create(Component& c);
  void RunPhase(FramePhase phase);
  void EndOfFrame();
  // Each object that is still alive, with everything below it (children first).
  void DestroyNow(const std::vector<Object*>& objects);
  void DestroyComponentNow(Component* c);
  // Every object of the tree under `top`, children before their parent.
  static std::vector<Object*> ChildrenFirst(Object* top);
  // Frees dead trees (`tops` each with everything below it) and drops their components.
  void RemoveTrees(const std::vector<Object*>& tops, const std::unordered_set<Component*>& dying);
  std::unique_ptr<Object> Clone(const Object& original, Object* parent,
                                std::unordered_map<const Trackable*, const Trackable*>& map);

  std::vector<std::unique_ptr<Object>> _roots;
  std::vector<Object*> _keptRoots;
  // Every component in creation order; entries of destroyed ones become null until compaction.
  std::vector<Component*> _components;
  std::vector<Component*> _pendingCreation;
  // The components that may have an OnPhysicsStep, in creation order.
  std::vector<Component*> _physicsStepComponents;
  // The components that may have an OnUpdate, in creation order.
  std::vector<Component*> _updateComponents;
  // The components not started yet (made, or waiting for their object to be switched on), in
  // creation order.
  std::vector<Component*> _unstarted;
  std::vector<Object*> _destroyQueue;
  std::vector<Component*> _componentDestroyQueue;
  int _batchDepth = 0;
  std::uint64_t _hierarchyVersion = 0;
  bool _lastLoadFailed = false;

  struct Timer {
    double due;
    unsigned long long order;
    bool owned;
    std::weak_ptr<char> owner;
    std::function<void()> fn;
  };
  std::vector<Timer> _timers;
  unsigned long long _timerOrder = 0;
  double _physicsAccumulator = 0;
  std::vector<std::pair<FramePhase, std::function<void()>>> _systems;
  std::vector<std::function<FrameDue()>> _wakeSources;

  SceneBuilder _sceneBuilder;
  ComponentCloner _cloner;
  PhysicsStepTest _hasPhysicsStep;
  PhysicsStepTest _hasUpdate;

  GameTime _time;
  cj::Log _log;
  std::unique_ptr<cj::Prefs> _prefs;
  cj::Random _random;
  std::unique_ptr<cj::Device> _device;
  SceneManager _scenes;
  std::unique_ptr<Camera> _camera;
  std::unique_ptr<cj::Trace> _trace;
  friend void* FindServiceOf(Runtime&, std::type_index);
  friend void* AddServiceTo(Runtime&, std::type_index, std::shared_ptr<void>);
  friend void* ServiceInSlot(Runtime&, std::size_t);
  friend void SetServiceSlot(Runtime&, std::size_t, void*);
  std::unordered_map<std::type_index, std::shared_ptr<void>> _services;
  std::vector<void*> _serviceSlots;  // by ServiceSlot<T>(), null where not asked for yet
  std::vector<std::shared_ptr<void>> _serviceOrder;
};

}  // namespace cj
