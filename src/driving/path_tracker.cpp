// SPDX-License-Identifier: MIT
#include "driving/path_tracker.hpp"

#include "driving/rail_graph.hpp"
#include "rails/endpoint.hpp"
#include "rails/rail_curve.hpp"
#include "rails/world.hpp"
#include "runtime/core/errors.hpp"

namespace cj::Rails {

void PathTracker::OnStart() {
  PathFinder = &World::Instance(GetRuntime()).Graph<RailGraph>();
}

bool PathTracker::GeneratePath(const RailTransformPtr& sourcePos, const RailTransformPtr& endPos,
                               PathConstraints pathConstraints) {
  if (!sourcePos || !endPos) return false;
  // a plan due before this component's start-up still uses the world's graph
  if (!PathFinder) PathFinder = &World::Instance(GetRuntime()).Graph<RailGraph>();
  Path.emplace();
  if (!PathFinder->FindPath(*sourcePos, *endPos, pathConstraints, *Path)) return false;
  if (pathConstraints.endOnReverse) {
    for (size_t i = 0; i < Path->size(); ++i)
      if ((*Path)[i].Type == SegmentType::Reverse) {
        Path->resize(i + 1);
        break;
      }
  }
  return !Path->empty();
}

const PathSegment* PathTracker::GetFirstSegment() const {
  return Path && !Path->empty() ? &Path->front() : nullptr;
}

RailTransformPtr PathTracker::AdvanceCurve(const RailTransformPtr& currentPos,
                                           Direction advanceDirection) {
  if (!Path || !currentPos || !currentPos->Curve) return nullptr;
  // Entries before the current curve are dropped as already passed. If the current curve isn't in
  // the path at all, this empties the path and the answer is null.
  RailCurve* current = currentPos->Curve.Get();
  PathList& path = *Path;
  while (!path.empty() && path.front().Curve.Get() != current) path.pop_front();
  if (!path.empty()) {
    path.pop_front();
    while (!path.empty() && path.front().Type != SegmentType::Advance) path.pop_front();
  }
  if (path.empty()) return nullptr;
  const RailCurve* next = path.front().Curve.Get();
  const Endpoint& passed = current->GetFinishPoint(advanceDirection);
  // How far the slider has run past the end, counted positive either way: Forward at 1.25 gives
  // 0.25, and Backward at -0.25 gives 0.25 as well.
  float carried =
      advanceDirection == Direction::Forward ? currentPos->Progress - 1 : -currentPos->Progress;
  RailTransformPtr position = passed.GetConnectedPosition(next, carried);
  if (!position)
    throw InvalidOperationError(
        "Path desync: next curve in the path doesn't correspond to any neighbour of the current "
        "curve.");
  // keep facing the same way relative to the motion, also when driving in reverse
  position->Orientation = position->Orientation == advanceDirection
                              ? currentPos->Orientation
                              : RailTransform::ReverseDirection(currentPos->Orientation);
  return position;
}

}  // namespace cj::Rails
