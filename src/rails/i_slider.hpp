// SPDX-License-Identifier: MIT
#pragma once
// Something that holds a rail position and moves it by distances across joints.
#include <functional>

#include "rails/rail_transform.hpp"

namespace cj::Rails {

// Given the current position (progress beyond 0 to 1) and the end that was passed, returns the
// position to continue from on a curve joined at that end (overshoot carried over, facing kept
// in the sense of motion), or null to fall back to the default route.
using CurveSelectDelegate =
    std::function<RailTransformPtr(const RailTransformPtr& currentPos, Direction advanceDirection)>;
using MovementCallback = std::function<void(float distanceTraveled)>;

class ISlider {
 public:
  virtual ~ISlider() = default;

  virtual const CurveSelectDelegate& CurveSelect() const = 0;
  virtual void SetCurveSelect(CurveSelectDelegate curveSelect) = 0;
  virtual const MovementCallback& OnMovement() const = 0;
  virtual void SetOnMovement(MovementCallback onMovement) = 0;
  // The current position, or null. A crossing replaces it: read it again after every move.
  virtual const RailTransformPtr& Transform() const = 0;
  // Signed, in the rail curves' local units per second.
  virtual float Speed() const = 0;
  virtual void SetSpeed(float speed) = 0;
  // Makes `newPosition` itself (not a copy) the slider's position.
  virtual void Attach(RailTransformPtr newPosition) = 0;
  virtual void Advance(float distanceToMove) = 0;
};

}  // namespace cj::Rails
