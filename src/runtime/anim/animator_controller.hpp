// SPDX-License-Identifier: MIT
#pragma once
// A controller (anim/*.controller.json): parameters, states with a clip and a speed, and the
// transitions between them. Shared by every animator that names the file; the format is in
// docs/formats.md.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/animation_clip.hpp"

namespace cj {

enum class AnimParameterType { Bool, Int, Trigger };

struct AnimParameter {
  std::string Name;
  AnimParameterType Type = AnimParameterType::Bool;
  int Default = 0;  // bool 0 or 1; triggers start clear
};

struct AnimCondition {
  enum class Mode { Equals, NotEqual, Greater, Less, Trigger };
  int Parameter = 0;  // index into Parameters
  Mode Test = Mode::Trigger;
  int Value = 0;  // a bool is 0 or 1
};

struct AnimTransition {
  static constexpr int kAnyState = -1;
  int From = kAnyState;  // state index, or any state
  int To = 0;
  std::vector<AnimCondition> Conditions;  // all must hold
  bool HasExitTime = false;
  float ExitTime = 1;   // normalised time of the source state (passes counted) it waits for
  bool ToSelf = false;  // whether an any-state transition may restart the state it leaves
};

struct AnimState {
  std::string Name;
  std::shared_ptr<const AnimationClip> Clip;  // null: an empty state (or a clip that failed)
  float Speed = 1;
  // Seconds one pass lasts: the clip's length; an empty state lasts one second.
  float Length() const { return Clip ? Clip->Length : 1.0f; }
  bool Loops() const { return Clip && Clip->Loop && Clip->Length > 0; }
};

class AnimatorController {
 public:
  std::string File;
  std::vector<AnimParameter> Parameters;
  std::vector<AnimState> States;
  std::vector<AnimTransition> Transitions;  // tried in this order
  int DefaultState = 0;

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name, AnimParameterType type) const;

  // Loads a clip by asset path (null when it fails; the loader logs why).
  using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(const std::string& path)>;
  // Fails `ctx` (naming its file and the entry) on a malformed document, and on a transition
  // that names an unknown state or parameter.
  static std::shared_ptr<AnimatorController> Parse(const Json& doc, LoadContext& ctx,
                                                   const ClipLoader& loadClip);
};

}  // namespace cj
