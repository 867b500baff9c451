// SPDX-License-Identifier: MIT
#pragma once
// Plain records of animation clips and the values their tracks write.
#include <string>
#include <vector>

#include "runtime/data/method_arg.hpp"

namespace cj {

enum class AnimValueKind { Number, Bool, Text };

// A keyframe value: 1 to 4 numbers (a float, a position, a colour), a bool, or a text (a sprite).
struct AnimValue {
  AnimValueKind Kind = AnimValueKind::Number;
  int N = 0;        // how many of V are used
  float V[4] = {};  // the numbers; a bool is V[0] 0 or 1
  std::string Text;
};

struct AnimKey {
  float Time = 0;  // seconds
  AnimValue Value;
  bool Step = false;  // holds this value until the next key instead of blending toward it
};

struct AnimTrack {
  std::string Path;  // child of the animator's object ("Flap/Top"); empty: the object itself
  // "position", "rotation", "color", "material._Phase", "AnimatedTorque.Torque"
  std::string Property;
  std::vector<AnimKey> Keys;  // sorted by time
};

struct AnimEvent {
  float Time = 0;  // seconds into the clip
  // a method registered for the components ("EndFlip", "SoundAnimationEvents.PlaySound")
  std::string Method;
  MethodArg Argument;
};

}  // namespace cj
