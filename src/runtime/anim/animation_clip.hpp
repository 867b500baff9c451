// SPDX-License-Identifier: MIT
#pragma once
// A clip (anim/*.clip.json): keyframe tracks on properties of the animator's object and its
// children, and events that call methods by name. The format is in docs/formats.md.
#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/anim_types.hpp"
#include "runtime/data/field_codec_fwd.hpp"

namespace cj {

class AnimationClip {
 public:
  std::string File;
  float Length = 0;  // seconds
  bool Loop = false;
  std::vector<AnimTrack> Tracks;
  std::vector<AnimEvent> Events;  // sorted by time; equal times keep their file order

  // Fails `ctx` (naming its file and the entry) when the document is malformed.
  static std::shared_ptr<AnimationClip> Parse(const Json& doc, LoadContext& ctx);
  // The value of a track at `time` seconds (already wrapped or clamped into the clip).
  static AnimValue Sample(const AnimTrack& track, float time);
};

}  // namespace cj
