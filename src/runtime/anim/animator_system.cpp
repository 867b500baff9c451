// SPDX-License-Identifier: MIT
#include "runtime/anim/animator_system.hpp"

#include <algorithm>

#include "runtime/anim/animator.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/data/load_context.hpp"

namespace cj {

AnimatorSystem::AnimatorSystem(Runtime& runtime) : _runtime(runtime) {
  runtime.AddSystem(FramePhase::Animate, [this] { AdvanceAll(_runtime.Time().DeltaTime()); });
  runtime.AddWakeSource([this] { return NextChange(); });
}

void AnimatorSystem::Add(Animator& animator) {
  _animators.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
  auto it = std::find(_animators.begin(), _animators.end(), &animator);
  if (it == _animators.end()) return;
  *it = nullptr;
  _left = true;
}

std::shared_ptr<const AnimationClip> AnimatorSystem::LoadClip(const std::string& path,
                                                              const std::string& usedBy) {
  if (auto it = _clips.find(path); it != _clips.end()) return it->second;
  std::shared_ptr<const AnimationClip> clip;
  try {
    LoadContext ctx(_runtime, path);
    clip = AnimationClip::Parse(_runtime.Service<Assets>().JsonFile(path), ctx);
  } catch (const LoadError& e) {
    if (usedBy.empty()) {
      _runtime.Log().Error("Can't load animation clip {0}", e.what());
    } else {
      _runtime.Log().Error("Can't load animation clip {0} (a clip of {1})", e.what(), usedBy);
    }
  }
  _clips.emplace(path, clip);
  return clip;
}

std::shared_ptr<const AnimatorController> AnimatorSystem::LoadController(const std::string& path) {
  if (auto it = _controllers.find(path); it != _controllers.end()) return it->second;
  std::shared_ptr<const AnimatorController> controller;
  try {
    LoadContext ctx(_runtime, path);
    // Clips go through the shared cache, so one used by two controllers is parsed once, and a
    // failure names only the controller that asked first.
    controller = AnimatorController::Parse(
        _runtime.Service<Assets>().JsonFile(path), ctx,
        [this, &path](const std::string& clip) { return LoadClip(clip, path); });
  } catch (const LoadError& e) {
    _runtime.Log().Error("Can't load animation controller {0}", e.what());
  }
  _controllers.emplace(path, controller);
  return controller;
}

FrameDue AnimatorSystem::NextChange() const {
  FrameDue due = FrameDue::StillFor(FrameDue::kNever);
  for (const Animator* a : _animators) {
    if (!a || !a->HasStarted() || !a->IsActiveAndEnabled()) continue;
    due.Merge(a->NextChange());
    if (due.IsNow()) break;
  }
  return due;
}

void AnimatorSystem::AdvanceAll(float dt) {
  // animators made by an event in this pass wait for the next frame
  size_t n = _animators.size();
  for (size_t i = 0; i < n; ++i) {
    Animator* a = _animators[i];
    if (a && a->HasStarted() && a->IsActiveAndEnabled())
      _runtime.Guarded([a, dt] { a->Advance(dt); });
  }
  if (_left) std::erase(_animators, nullptr);
  _left = false;
}

}  // namespace cj
