// SPDX-License-Identifier: MIT
#pragma once
// Moves one rail position by distances. At the end of a curve it asks CurveSelect for the next
// curve, then takes the default route (the first joint of the endpoint it passes), and stops at
// a dead end. At most one joint is crossed per move.
#include "rails/i_slider.hpp"

namespace cj::Rails {

// The position past the end of `current`'s curve passed in `advanceDirection` (progress beyond 0
// to 1), on `nextCurve` or, when that is null, on the curve of the end's first joint: the share
// by which the end was passed carried over, and the sense of motion kept. Null when the end has
// no such joint. The rule of the default route, and the contract of every CurveSelect.
RailTransformPtr PositionPastJoint(const RailTransform& current, Direction advanceDirection,
                                   const RailCurve* nextCurve = nullptr);

class Slider : public ISlider {
 public:
  const CurveSelectDelegate& CurveSelect() const override { return _curveSelect; }
  void SetCurveSelect(CurveSelectDelegate curveSelect) override {
    _curveSelect = std::move(curveSelect);
  }
  const MovementCallback& OnMovement() const override { return _onMovement; }
  void SetOnMovement(MovementCallback onMovement) override { _onMovement = std::move(onMovement); }
  const RailTransformPtr& Transform() const override { return _transform; }
  float Speed() const override { return _speed; }
  void SetSpeed(float speed) override { _speed = speed; }
  void Attach(RailTransformPtr newPosition) override { _transform = std::move(newPosition); }
  // A no-op without a position. OnMovement gets the full requested distance, also after a dead
  // end.
  void Advance(float distanceToMove) override;
  // The position past the first joint of the end passed in `advanceDirection`, with the share
  // by which the end was passed carried over and the sense of motion kept; null at a dead end.
  RailTransformPtr AdvanceDefaultPath(Direction advanceDirection) const;

 private:
  CurveSelectDelegate _curveSelect;
  MovementCallback _onMovement;
  // Rail units per second, signed; only stored, users move the slider.
  float _speed = 0;
  RailTransformPtr _transform;
};

}  // namespace cj::Rails
