// SPDX-License-Identifier: MIT
#pragma once
// One tracked finger (or the mouse, or a simulated finger), from the frame in which it comes
// down to the frame in which it is lifted. The touch keeper owns it and raises its events.
#include <any>

#include "runtime/core/event.hpp"
#include "runtime/core/math.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {

class Touch {
 public:
  // A raw touch as a source reports it for one frame.
  struct Attributes {
    int FingerId = 0;  // unique among the touches of one frame
    int TapCount = 0;  // quick taps as the touch screen counts them; 0 for mouse and fakes
    Vec2 Position;     // screen pixels, origin bottom left
    TouchPhase Phase = TouchPhase::Began;
  };
  using TouchEventDelegate = Event<Touch&>;

  explicit Touch(const Attributes& attributes);

  // Raised once at release when the touch was short.
  TouchEventDelegate OnTap;
  // Raised on every frame after the first in which the touch is still down.
  TouchEventDelegate OnDrag;
  // Raised once when the touch is gone.
  TouchEventDelegate OnRelease;

  int FingerId() const { return _fingerId; }
  int TapCount() const { return _tapCount; }
  Vec2 Position() const { return _position; }
  // Where the touch came down, screen pixels.
  Vec2 StartPosition() const { return _start; }
  // The farthest the touch has been from where it came down, screen pixels: a nudge away and
  // back still counts as moved.
  float Travel() const { return _travel; }
  TouchPhase Phase() const { return _phase; }
  // Seconds held: 0 in the first frame, then the sum of the frame times since.
  float Duration() const { return _duration; }
  // A free slot for a listener; the touch never reads it.
  std::any UserData;

  // Takes this frame's record of the same finger (an argument error for another finger, and
  // nothing changes) and adds the frame time to Duration. Called by the keeper only.
  void Update(const Attributes& attributes, float deltaTime);

 private:
  int _fingerId;
  int _tapCount;
  Vec2 _position;
  Vec2 _start;
  float _travel = 0;
  TouchPhase _phase;
  float _duration = 0;
};

}  // namespace cj
