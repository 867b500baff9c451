// SPDX-License-Identifier: MIT
#pragma once
// An animation controller on a scene object, driven by named parameters and states.
#include <memory>
#include <string>

#include "runtime/core/component.hpp"
#include "runtime/core/frame_due.hpp"
#include "runtime/data/asset_path.hpp"

namespace cj {

class AnimatorController;
struct AnimatorPlayback;

class Animator : public Component {
 public:
  AssetPath Controller;  // "anim/cuckoo.controller.json"

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  // A trigger stays pending until a transition takes it.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerPending(const std::string& name) const;
  // Plays `state` on `layer` (only layer 0 exists) from the normalised time (0 = start, 1 = end).
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0.0f);
  // Playback speed; 0 holds the pose.
  float Speed() const { return _speed; }
  void SetSpeed(float speed);
  std::string CurrentStateName() const;
  bool IsInState(const std::string& state) const { return CurrentStateName() == state; }
  // Normalised time of the current state: passes completed plus the share of the current one.
  float NormalizedTime() const;
  // Advances by `dt` seconds of game time (the runtime calls it once a frame).
  void Advance(float dt);
  // When it next needs a frame: never while it holds a pose (a clip that does not loop, at its
  // end; speed 0; no state), at once while a transition is due or a clip plays, or at the
  // playing clip's redraw rate.
  FrameDue NextChange() const;

  Animator();
  ~Animator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void EnterState(int state, float normalizedTime);
  void FireEvents(double from, double to);
  void TryTransitions();
  void ApplyPose();
  float StateLength() const;
  // Logs a problem once per animator, so that a per-frame call does not flood the log.
  void ReportOnce(const std::string& key, const std::string& message) const;
  // Trace lines are built only while the anim trace is on: the clock calls Play every frame.
  bool Tracing() const;
  void Write(const std::string& text) const;

  std::shared_ptr<const AnimatorController> _controller;
  std::unique_ptr<AnimatorPlayback> _playback;
  float _speed = 1.0f;
};

}  // namespace cj
