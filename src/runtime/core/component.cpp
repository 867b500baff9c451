// SPDX-License-Identifier: MIT
#include "runtime/core/component.hpp"

#include "runtime/core/runtime.hpp"

namespace cj {

Transform& Component::GetTransform() const {
  return _object->GetTransform();
}
Runtime& Component::GetRuntime() const {
  return _object->GetRuntime();
}
const std::string& Component::Name() const {
  return _object->Name();
}

void Component::SetEnabled(bool enabled) {
  // Setting the value it already has stops here, so the runtime is told only of real changes. The
  // flag is stored before the call, so IsActiveAndEnabled already gives the new answer inside
  // OnEnabledChanged.
  if (_enabled == enabled) return;
  _enabled = enabled;
  GetRuntime().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && _object->ActiveInHierarchy();
}

GameTime& Component::Time() const {
  return GetRuntime().Time();
}
Log& Component::Log() const {
  return GetRuntime().Log();
}
Prefs& Component::Prefs() const {
  return GetRuntime().Prefs();
}
Random& Component::Random() const {
  return GetRuntime().Random();
}
Device& Component::Device() const {
  return GetRuntime().Device();
}
SceneManager& Component::Scenes() const {
  return GetRuntime().Scenes();
}
Camera& Component::MainCamera() const {
  return GetRuntime().MainCamera();
}
Trace& Component::Trace() const {
  return GetRuntime().Trace();
}

void Component::RunAfter(float seconds, std::function<void()> fn) const {
  GetRuntime().RunAfter(seconds, this, std::move(fn));
}
void Component::Destroy(Object* object) const {
  GetRuntime().Destroy(object);
}
void Component::Destroy(Component* component) const {
  GetRuntime().Destroy(component);
}

}  // namespace cj
