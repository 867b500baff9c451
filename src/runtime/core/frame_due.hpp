// SPDX-License-Identifier: MIT
#pragma once
// When a game next needs a frame, as its parts tell the loop that would otherwise step it at
// the display's rate: a screen with nothing moving needs none until a touch, a slow motion needs
// one at the rate its pixels change.
#include <algorithm>
#include <limits>

namespace cj {

struct FrameDue {
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  // Seconds of game time from the frame just stepped: 0 the next display frame; kNever only
  // when input comes.
  double In = 0;
  // Nothing changes before then: the frames in between may be stepped as one long frame. Not
  // still: something moves all the while (a pendulum drawn at a lower rate), and the next frame
  // steps the whole time since this one.
  bool Still = false;

  static FrameDue Now() { return {0, false}; }
  static FrameDue StillFor(double seconds) { return {std::max(0.0, seconds), true}; }
  static FrameDue Redraw(double seconds) { return {std::max(0.0, seconds), false}; }
  bool IsNow() const { return In <= 0; }
  // The sooner of the two; still only when both are.
  void Merge(const FrameDue& other) {
    In = std::min(In, other.In);
    Still = Still && other.Still;
  }
};

}  // namespace cj
