// SPDX-License-Identifier: MIT
#pragma once
// How long a window's loop waits between frames, from what the game says of its next change:
// every display frame while something moves, a slow motion's redraw rate, and on a still screen
// no frame at all until input comes or something is due. A wait that ends is made up for in
// game time: the still stretch is stepped as one frame before the frame that takes the input,
// so that time stays right and nothing started by that input jumps.
#include "runtime/core/frame_due.hpp"

namespace cj {

class FramePacer {
 public:
  // The display's frame time: a frame after a still stretch steps this much.
  explicit FramePacer(double framePeriod) : _period(framePeriod) {}

  // After a frame: what the game said of the next one, and whether the frame's picture changed.
  // A still screen is believed once two frames in a row said so and the second drew nothing new
  // (a part that reacts a frame late has had its frame).
  void Stepped(const FrameDue& due, bool pictureChanged);
  // Seconds after the start of the frame just stepped until the next one is needed: 0 at the
  // display's pace, FrameDue::kNever until input.
  double Wait() const { return _wait; }
  // Whether that wait is over a still stretch (else a slow motion's next redraw).
  bool Still() const { return _still; }
  // The wait ended (input came, or the time was up) `sinceFrame` seconds after that frame's
  // start: the game time to step at once as one frame before the next frame takes its input.
  // Only a still stretch is stepped so; the frame after a slow motion steps the whole time.
  double CatchUp(double sinceFrame) const;

 private:
  double _period;
  double _wait = 0;
  bool _still = false;  // the wait is over a still stretch
  bool _lastSaidStill = false;
};

}  // namespace cj
