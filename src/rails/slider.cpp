#include "rails/slider.hpp"

#include "rails/rail_curve.hpp"

namespace cj::Rails {

void Slider::Advance(float distanceToMove) {
  if (!_transform) return;
  RailCurve* curve = _transform->Curve.Get();
  if (!curve) return;
  const float share = distanceToMove / curve->Spline.Length();
  if (_transform->Orientation == Direction::Forward) {
    _transform->Progress += share;
  } else {
    _transform->Progress -= share;
  }
  // exactly 0 or 1 is still on the curve
  if (_transform->Progress > 1 || _transform->Progress < 0) {
    const Direction advanceDirection =
        _transform->Progress > 1 ? Direction::Forward : Direction::Backward;
    RailTransformPtr next;
    if (_curveSelect) next = _curveSelect(_transform, advanceDirection);
    if (!next) next = AdvanceDefaultPath(advanceDirection);
    if (next) {
      _transform = std::move(next);
    } else {
      // a dead end: stop at the end passed; the rest of the move is lost
      _transform->Progress = advanceDirection == Direction::Forward ? 1.0f : 0.0f;
    }
  }
  if (_onMovement) _onMovement(distanceToMove);
}

RailTransformPtr Slider::AdvanceDefaultPath(Direction advanceDirection) const {
  if (!_transform) return nullptr;
  RailCurve* curve = _transform->Curve.Get();
  if (!curve) return nullptr;
  const Endpoint& end = curve->GetFinishPoint(advanceDirection);
  const float overshoot =
      advanceDirection == Direction::Forward ? _transform->Progress - 1 : 0 - _transform->Progress;
  for (int slot = 0; slot < static_cast<int>(end.Connections.size()); ++slot) {
    if (!end.Connections[slot]) continue;
    RailTransformPtr p = end.GetConnectedPosition(slot, overshoot);
    // Keep the sense of motion: a slider moving against its facing keeps doing so.
    if (_transform->Orientation != advanceDirection)
      p->Orientation = RailTransform::ReverseDirection(p->Orientation);
    return p;
  }
  return nullptr;
}

}  // namespace cj::Rails
