// SPDX-License-Identifier: MIT
#include "rails/slider.hpp"

#include "rails/rail_curve.hpp"

namespace cj::Rails {

void Slider::Advance(float distanceToMove) {
  if (!_transform) return;
  RailCurve* curve = _transform->Curve.Get();
  if (!curve) return;
  // Progress is a fraction of the curve: a move of 5 on a spline of length 20 adds 0.25 when
  // facing Forward, and takes 0.25 off otherwise.
  const float share = distanceToMove / curve->Spline.Length();
  if (_transform->Orientation == Direction::Forward) {
    _transform->Progress += share;
  } else {
    _transform->Progress -= share;
  }
  // exactly 0 or 1 is still on the curve
  if (_transform->Progress > 1 || _transform->Progress < 0) {
    // Chosen by the end that was passed, not by the facing: a Forward slider given a negative
    // distance drops below 0 and leaves Backward.
    const Direction advanceDirection =
        _transform->Progress > 1 ? Direction::Forward : Direction::Backward;
    RailTransformPtr next;
    // The position is passed with its progress still out of range, since the overshoot is computed
    // from it; clamping earlier would lose the excess.
    if (_curveSelect) next = _curveSelect(_transform, advanceDirection);
    if (!next) next = AdvanceDefaultPath(advanceDirection);
    if (next) {
      _transform = std::move(next);
    } else {
      // a dead end: stop at the end passed; the rest of the move is lost
      _transform->Progress = advanceDirection == Direction::Forward ? 1.0f : 0.0f;
    }
  }
  // Runs after any change of curve, so a callback that reads the slider sees the final position.
  if (_onMovement) _onMovement(distanceToMove);
}

RailTransformPtr PositionPastJoint(const RailTransform& current, Direction advanceDirection,
                                   const RailCurve* nextCurve) {
  const RailCurve* curve = current.Curve.Get();
  if (!curve) return nullptr;
  const Endpoint& end = curve->GetFinishPoint(advanceDirection);
  // Positive at either end: progress 1.25 going Forward and -0.25 going Backward both give 0.25.
  const float overshoot =
      advanceDirection == Direction::Forward ? current.Progress - 1 : 0 - current.Progress;
  RailTransformPtr p;
  if (nextCurve) {
    p = end.GetConnectedPosition(nextCurve, overshoot);
  } else {
    // Empty slots, and slots that yield no position, are skipped until one gives a result.
    for (int slot = 0; slot < static_cast<int>(end.Connections.size()) && !p; ++slot)
      if (end.Connections[slot]) p = end.GetConnectedPosition(slot, overshoot);
  }
  if (!p) return nullptr;
  // Keep the sense of motion: a slider moving against its facing keeps doing so.
  if (current.Orientation != advanceDirection)
    p->Orientation = RailTransform::ReverseDirection(p->Orientation);
  return p;
}

RailTransformPtr Slider::AdvanceDefaultPath(Direction advanceDirection) const {
  if (!_transform) return nullptr;
  return PositionPastJoint(*_transform, advanceDirection);
}

}  // namespace cj::Rails
