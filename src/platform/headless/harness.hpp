// SPDX-License-Identifier: MIT
#pragma once
// A runtime without a window for tests, benchmarks and automation: scenes from files or inline
// JSON, frames of exact length, injected input, and the log, the trace and the sounds to read.
#include <string>
#include <vector>

#include "runtime/core/camera.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/data/registry.hpp"
#include "runtime/data/scene_loader.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {

class Harness {
 public:
  // Log lines and trace lines (all categories) are captured, not printed; preferences stay in
  // memory; data comes from the project's assets/.
  Harness();

  Runtime& Rt() { return _runtime; }
  Registry& Reg() { return _runtime.Service<Registry>(); }
  SceneLoader& Loader() { return _runtime.Service<SceneLoader>(); }
  InputState& Input() { return _runtime.Service<InputState>(); }
  cj::Log& Log() { return _runtime.Log(); }

  // Builds a scene from inline JSON ({"objects": [...]}); its components are created at once.
  std::vector<Object*> Load(const std::string& sceneJson,
                            const std::string& label = "inline.scene.json");
  // Loads scenes/<name>.scene.json now, dropping the objects of the scene before.
  void LoadScene(const std::string& name);

  void Step(float dt = 1.0f / 60.0f) { _runtime.Step(dt); }
  void Steps(int frames, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) Step(dt);
  }

  Object* Find(std::string_view path) const { return _runtime.FindObject(path); }
  template <class T>
  T* Get(std::string_view path) const {
    Object* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  bool LogContains(std::string_view fragment) const { return _runtime_log().Contains(fragment); }
  std::vector<std::string> Errors() const;
  const std::vector<std::string>& TraceLines() { return _runtime.Trace().Lines(); }
  bool TraceContains(std::string_view fragment);
  Vec2 WorldToScreen(Vec2 world) { return _runtime.MainCamera().WorldToScreen(world); }

 private:
  const cj::Log& _runtime_log() const { return const_cast<Runtime&>(_runtime).Log(); }
  Runtime _runtime;
};

}  // namespace cj
