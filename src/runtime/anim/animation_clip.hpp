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
  // Redraws a second at most while it plays (a slow idle loop, whose pixels move a little a
  // frame, looks the same at 30); 0: every frame the display shows.
  float RedrawRate = 0;
  std::vector<AnimTrack> Tracks;
  std::vector<AnimEvent> Events;  // sorted by time; equal times keep their file order

  // Seconds of clip time from `time` (wrapped or clamped into the clip) until its pose next
  // changes or an event fires: 0 while it changes; infinity when it never does again (past the
  // last change of a clip that does not loop). A looping clip that sits still for a while (a
  // breath, then a rest) needs no frames in the rest.
  double StillFor(double time) const;
  // Finds the spans StillFor reads; Parse calls it, code that builds a clip by hand must too.
  void FindChanges();

  // Fails `ctx` (naming its file and the entry) when the document is malformed.
  static std::shared_ptr<AnimationClip> Parse(const Json& doc, LoadContext& ctx);
  // The value of a track at `time` seconds (already wrapped or clamped into the clip).
  static AnimValue Sample(const AnimTrack& track, float time);

 private:
  // Clip times [From, To) in which the pose changes, sorted and merged; an instant (a step key,
  // an event, a loop's wrap to a different start) has To == From.
  struct Change {
    double From, To;
  };
  std::vector<Change> _changes;
};

}  // namespace cj
