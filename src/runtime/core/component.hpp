// SPDX-License-Identifier: MIT
#pragma once
// The base of every behaviour attached to a scene object.
#include <functional>
#include <string>

#include "runtime/core/frame_due.hpp"
#include "runtime/core/ref.hpp"
#include "runtime/core/service_of.hpp"

namespace cj {

class Gizmos;
class Object;
class Transform;
class Runtime;
class GameTime;
class Log;
class Prefs;
class Random;
class Device;
class SceneManager;
class Camera;
class Trace;
class InputState;
class PhysicsWorld;

class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  // Once, when the component's scene (or copy) has been read, whether or not its object is
  // active: load assets here, so that switching an object on later never loads in a frame.
  virtual void OnLoad() {}
  // Once, when made (for a scene: after all of its objects and fields exist).
  virtual void OnCreate() {}
  // Once, before the first update, after every component of the scene has been created.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  // Seconds of game time until this component's OnUpdate or OnPhysicsStep may next change
  // anything, when the frames up to then are stepped as one long frame: 0 (the default, for a
  // component that has not said) every frame; FrameDue::kNever while it waits for input or for
  // another part of the game. A still screen lets the window's loop sleep.
  virtual double NextChangeIn() const { return 0; }
  // The same as a FrameDue; a component that moves all the while but needs drawing less often
  // than the display (a slow sweep) answers FrameDue::Redraw(seconds between its redraws).
  virtual FrameDue NextFrameDue() const { return FrameDue::StillFor(NextChangeIn()); }
  // Every fixed physics step (GameTime::kPhysicsStep of game time), before the world steps.
  virtual void OnPhysicsStep() {}
  // While the debug overlay is on, after the scene is drawn: immediate-mode debug panels.
  virtual void OnGUI() {}
  // While the debug overlay is on, before OnGUI: debug drawing in world space (lines, wire
  // spheres), for those who build and check scenes.
  virtual void OnDrawGizmos(Gizmos&) {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  Object& GetObject() const { return *_object; }
  Transform& GetTransform() const;
  Runtime& GetRuntime() const;
  const std::string& Name() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return _started; }

  // Services of the runtime that runs this component.
  cj::GameTime& Time() const;
  cj::Log& Log() const;
  cj::Prefs& Prefs() const;
  cj::Random& Random() const;
  cj::Device& Device() const;
  cj::SceneManager& Scenes() const;
  cj::Camera& MainCamera() const;
  cj::Trace& Trace() const;
  // Services of higher libraries, made on first use. Only code that includes the service's header
  // (and links its library) can call them: the type must be complete where the call is compiled.
  template <class S = cj::InputState>
  S& Input() const {
    return ServiceOf<S>(GetRuntime());
  }
  template <class S = cj::PhysicsWorld>
  S& Physics() const {
    return ServiceOf<S>(GetRuntime());
  }

  // Runs `fn` after `seconds` of game time, unless this component is destroyed first.
  void RunAfter(float seconds, std::function<void()> fn) const;
  // Removal at the end of the frame.
  void Destroy(Object* object) const;
  void Destroy(Component* component) const;

 private:
  friend class Runtime;
  friend class Object;
  Object* _object = nullptr;
  bool _enabled = true;
  bool _loaded = false;
  bool _created = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
  bool _markedForDestroy = false;
};

}  // namespace cj
