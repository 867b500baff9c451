// SPDX-License-Identifier: MIT
#include "rails/world.hpp"

#include <cmath>

#include "rails/curve_index.hpp"
#include "rails/endpoint.hpp"
#include "rails/rail_curve.hpp"
#include "runtime/core/runtime.hpp"

namespace cj::Rails {

World& World::Instance(Runtime& runtime) {
  return runtime.Service<World>();
}

namespace {

// One curve's turn in the search, exactly as the plain scan and the indexed search both take it
// (the index keeps the endpoints' world positions as the curve gives them).
void Consider(RailCurve* curve, const Vec3& start, const Vec3& finish, const Vec3& position,
              World::ClosestHit& best) {
  // A cheap test on the endpoints before the costlier closest-point query. A curve whose middle
  // passes close by is still skipped when both its ends are 40 units away or more.
  if (!((position - start).SqrLength() < World::kSearchSqrDistance ||
        (position - finish).SqrLength() < World::kSearchSqrDistance))
    return;
  float d, t;
  curve->GetClosestPoint(position, d, t);
  if (d < best.SqrDistance) {
    best.Curve = curve;
    best.Progress = t;
    best.SqrDistance = d;
  }
}

}  // namespace

World::ClosestHit World::FindClosest(const Vec3& position) {
  ClosestHit best;
  auto& index = _runtime.Service<CurveIndex>();
  for (RailCurve* curve : index.FindNear(position, std::sqrt(kSearchSqrDistance))) {
    const CurveIndex::Ends& ends = index.EndsOf(*curve);
    Consider(curve, ends.Start, ends.Finish, position, best);
  }
  return best;
}

World::ClosestHit World::FindClosestByScan(const Vec3& position) {
  ClosestHit best;
  for (RailCurve* curve : _runtime.Service<CurveIndex>().Curves())
    Consider(curve, curve->GetStartPosition(), curve->GetFinishPosition(), position, best);
  return best;
}

RailTransformPtr World::GetClosestPosition(const Vec3& position) {
  ClosestHit hit = FindClosest(position);
  if (!hit.Curve) return nullptr;
  return std::make_shared<RailTransform>(hit.Curve, hit.Progress, Direction::Forward);
}

namespace {

// A curve's length in its own local units, or in world units through its x scale.
float LengthOf(const RailCurve& curve, bool inWorldUnits) {
  const float length = curve.Spline.Length();
  return inWorldUnits ? length * curve.GetTransform().LossyScale().x : length;
}

// Adds the part of each curve between its position and the shared joint. From progress 0.8 on a
// curve of length 10, whose finish joins the start of a curve of length 20, to progress 0.1 there:
// 0.2 * 10 + 0.1 * 20 = 4. Without a joint both shares stay 0, and so does the result.
float DistanceAlongRails(const RailTransform& fromPos, const RailTransform& toPos,
                         bool inWorldUnits) {
  const RailCurve* from = fromPos.Curve.Get();
  const RailCurve* to = toPos.Curve.Get();
  if (!from || !to) return 0;
  if (from == to)
    return LengthOf(*from, inWorldUnits) * std::fabs(fromPos.Progress - toPos.Progress);
  float a = 0;
  if (from->FinishPoint.IsConnected(to)) a = 1 - fromPos.Progress;
  // the start joint takes precedence
  if (from->StartPoint.IsConnected(to)) a = fromPos.Progress;
  float b = 0;
  if (to->FinishPoint.IsConnected(from)) b = 1 - toPos.Progress;
  if (to->StartPoint.IsConnected(from)) b = toPos.Progress;
  return b * LengthOf(*to, inWorldUnits) + a * LengthOf(*from, inWorldUnits);
}

}  // namespace

namespace {

// One step of FindWay's search: `curve` entered through its end `entry`, `travelled` world
// units from the start; `path` holds the curves passed so far.
struct WaySearch {
  const RailCurve* target;
  float targetProgress;
  float limit;
  float best = 0;
  bool found = false;
  const RailCurve* path[World::kMaxWayCurves + 1] = {};
  int depth = 0;

  // Reaching the target is tested before the limits on depth and repeated curves, so a loop
  // leading back to the starting curve counts as a way when that curve is also the target.
  void Enter(const RailCurve& curve, const Endpoint& entry, float travelled) {
    const float length = LengthOf(curve, true);
    if (&curve == target) {
      // Only the part from the entered end to the target position counts: with target progress
      // 0.25, a quarter of the length from the start or three quarters from the finish.
      const float total =
          travelled + length * (&entry == &curve.StartPoint ? targetProgress : 1 - targetProgress);
      if (total <= limit && (!found || total < best)) {
        best = total;
        found = true;
      }
      return;
    }
    travelled += length;
    // Lengths only add up, so a branch already over the limit or no shorter than the best way
    // cannot improve. The starting curve takes one place in the path, which leaves seven for
    // curves in between.
    if (travelled > limit || (found && travelled >= best) || depth == World::kMaxWayCurves) return;
    // A curve already on the path is not entered again, so rings of track cannot keep the search
    // going round.
    for (int i = 0; i < depth; ++i)
      if (path[i] == &curve) return;
    path[depth++] = &curve;
    Leave(&entry == &curve.StartPoint ? curve.FinishPoint : curve.StartPoint, travelled);
    // Takes the curve off the path again, so that sibling branches may still pass through it.
    --depth;
  }

  void Leave(const Endpoint& exit, float travelled) {
    for (const Ref<Endpoint>& slot : exit.Connections)
      if (const Endpoint* joined = slot.Get(); joined && joined->Owner)
        Enter(*joined->Owner, *joined, travelled);
  }
};

}  // namespace

World::RailWay World::FindWay(const RailTransform& fromPos, const RailTransform& toPos,
                              float limit) const {
  const RailCurve* from = fromPos.Curve.Get();
  const RailCurve* to = toPos.Curve.Get();
  RailWay way;
  if (!from || !to) return way;
  const float length = LengthOf(*from, true);
  for (bool throughFinish : {true, false}) {
    // Each end of the first curve gets a fresh search, so a best way found through the finish does
    // not cut short the one through the start.
    WaySearch search{to, toPos.Progress, limit};
    search.path[search.depth++] = from;
    // The part of the first curve still to cover: at progress 0.3 on a length of 10, 7 through the
    // finish or 3 through the start.
    search.Leave(throughFinish ? from->FinishPoint : from->StartPoint,
                 length * (throughFinish ? 1 - fromPos.Progress : fromPos.Progress));
    // The comparison is strict, so on equal distances the way through the finish, tried first, is
    // kept.
    if (search.found && (!way.Found || search.best < way.Distance)) {
      way.Found = true;
      way.Distance = search.best;
      way.LeavesThroughFinish = throughFinish;
    }
  }
  return way;
}

float World::GetDistance(const RailTransform& fromPos, const RailTransform& toPos) const {
  return DistanceAlongRails(fromPos, toPos, false);
}

float World::GetWorldDistance(const RailTransform& fromPos, const RailTransform& toPos) const {
  return DistanceAlongRails(fromPos, toPos, true);
}

}  // namespace cj::Rails
