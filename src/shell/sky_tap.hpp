// SPDX-License-Identifier: MIT
#pragma once
// The sky (or the grass) answers a tap: a tap (as the touch keeper counts one) that comes down
// inside the area, on no button and on no collider (a toy, the clock), bursts sparkles where the
// finger was and runs OnTapped (a sound).
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"
#include "runtime/data/callback_list.hpp"

namespace cj {

class ParticleSystem;
class Touch;

class SkyTap : public Component {
 public:
  Vec2 AreaMin{-8, 0};  // world units: the sky, corners of the area that answers
  Vec2 AreaMax{8, 4.5f};
  Ref<ParticleSystem> Sparkles;
  int Count = 14;  // sparkles a tap bursts
  // The collision layer of invisible walls (that keep the toys on screen), whose colliders take
  // no taps; -1: none.
  int WallLayer = -1;
  CallbackList OnTapped;

  void OnStart() override;

 private:
  void OnTouchStarted(Touch& touch);
  bool OnAButton(Vec2 screen) const;
};

}  // namespace cj
