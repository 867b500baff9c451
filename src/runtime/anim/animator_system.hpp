// SPDX-License-Identifier: MIT
#pragma once
// The runtime's animation service (runtime.Service<AnimatorSystem>()): controllers and clips
// loaded once per path and shared, and the animators, which it advances once a frame in the
// Animate phase.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/animator_controller.hpp"
#include "runtime/core/frame_due.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class Animator;
class Runtime;

class AnimatorSystem {
 public:
  explicit AnimatorSystem(Runtime& runtime);

  // An animator joins when it is created and leaves when it is destroyed.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  // The controller of an asset path, or null after one error line (a file that failed is not
  // tried again). Its clips are loaded with it. Called when a scene loads, never in a frame.
  std::shared_ptr<const AnimatorController> LoadController(const std::string& path);
  // `usedBy` names the controller that asked for it, in the error line.
  std::shared_ptr<const AnimationClip> LoadClip(const std::string& path,
                                                const std::string& usedBy = "");

  // Every active animator that has started, by `dt` seconds.
  void AdvanceAll(float dt);
  // The soonest of their NextChange.
  FrameDue NextChange() const;

 private:
  Runtime& _runtime;
  // Plain pointers in creation order, null where one left during a pass: a frame reads no
  // reference counts, each of them a cold cache line after the frame's wait.
  std::vector<Animator*> _animators;
  bool _left = false;
  std::map<std::string, std::shared_ptr<const AnimatorController>> _controllers;  // null: failed
  std::map<std::string, std::shared_ptr<const AnimationClip>> _clips;             // null: failed
};

}  // namespace cj
