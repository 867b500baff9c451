// SPDX-License-Identifier: MIT
#include "rails/rail_curve.hpp"

#include "rails/curve_index.hpp"
#include "rails/world.hpp"
#include "runtime/core/gizmos.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/transform.hpp"

namespace cj::Rails {

namespace {
constexpr int kSearchTenths = 10;
}

RailCurve::RailCurve() {
  StartPoint.Owner = this;
  FinishPoint.Owner = this;
}

// a curve that goes without OnDestroy (a scene that failed to load, the runtime's end) never
// joined, or leaves no world to tell
RailCurve::~RailCurve() = default;

void RailCurve::BumpNetworkVersion(Runtime& runtime) {
  if (World* world = runtime.FindService<World>()) world->BumpNetworkVersion();
}

void RailCurve::MarkNetworkChanged(Runtime& runtime) {
  BumpNetworkVersion(runtime);
  // no index yet means nothing to invalidate (and none is made while a runtime shuts down)
  if (auto* index = runtime.FindService<CurveIndex>()) index->MarkDirty();
}

void RailCurve::MarkChanged() {
  MarkNetworkChanged(GetRuntime());
}

void RailCurve::OnCreate() {
  StartPoint.Owner = this;
  FinishPoint.Owner = this;
  // Measured here as well as before the first frame, so that a train spawned before the curves
  // start (a spawn delay of 0) does not divide by a zero length.
  Spline.RecalcLength();
  MarkNetworkChanged(GetRuntime());
}

void RailCurve::OnEnable() {
  MarkNetworkChanged(GetRuntime());
}
void RailCurve::OnDisable() {
  MarkNetworkChanged(GetRuntime());
}
void RailCurve::OnDestroy() {
  MarkNetworkChanged(GetRuntime());
}

void RailCurve::OnStart() {
  Spline.RecalcLength();
  // its endpoints are where the content put them from now on
  BumpNetworkVersion(GetRuntime());
  JoinNetwork();
}

void RailCurve::JoinNetwork() {
  // Only curves with an endpoint near one of ours can join; they are visited in listing order,
  // which fixes the slot order (and so the default branch at junctions).
  auto& index = GetRuntime().Service<CurveIndex>();
  const float radius = Endpoint::Radius;
  std::vector<RailCurve*> near = index.FindNear(GetStartPosition(), radius);
  const auto& nearFinish = index.FindNear(GetFinishPosition(), radius);
  near.insert(near.end(), nearFinish.begin(), nearFinish.end());
  std::sort(near.begin(), near.end(),
            [](const RailCurve* a, const RailCurve* b) { return a->_listIndex < b->_listIndex; });
  near.erase(std::unique(near.begin(), near.end()), near.end());
  for (RailCurve* other : near) {
    if (StartPoint.CanConnect(other->StartPoint)) StartPoint.Connect(other->StartPoint);
    if (StartPoint.CanConnect(other->FinishPoint)) StartPoint.Connect(other->FinishPoint);
    if (FinishPoint.CanConnect(other->StartPoint)) FinishPoint.Connect(other->StartPoint);
    if (FinishPoint.CanConnect(other->FinishPoint)) FinishPoint.Connect(other->FinishPoint);
  }
}

const Endpoint& RailCurve::GetStartPoint(Direction direction) const {
  return direction == Direction::Forward ? StartPoint : FinishPoint;
}
Endpoint& RailCurve::GetStartPoint(Direction direction) {
  return direction == Direction::Forward ? StartPoint : FinishPoint;
}
const Endpoint& RailCurve::GetFinishPoint(Direction direction) const {
  return direction == Direction::Forward ? FinishPoint : StartPoint;
}
Endpoint& RailCurve::GetFinishPoint(Direction direction) {
  return direction == Direction::Forward ? FinishPoint : StartPoint;
}

RailTransformPtr RailCurve::GetConnectedPosition(const RailCurve* connectedCurve,
                                                 float advanceAmount) const {
  if (auto p = StartPoint.GetConnectedPosition(connectedCurve, advanceAmount)) return p;
  return FinishPoint.GetConnectedPosition(connectedCurve, advanceAmount);
}

void RailCurve::GetClosestPoint(const Vec3& point, float& bestSqrDistance, float& closestT) const {
  const Vec3 p = GetTransform().InverseTransformPoint(point);
  bestSqrDistance = 1e20f;
  closestT = 0;
  // each tenth's end is the next one's start: sample it once
  float t1 = 0;
  Vec3 a = Spline.GetPosition(t1);
  for (int k = 0; k < kSearchTenths; ++k) {
    const float t2 = static_cast<float>(k + 1) / kSearchTenths;
    const Vec3 b = Spline.GetPosition(t2);
    float u;
    const Vec3 c = ClosestOnChord(t1, t2, a, b, p, u);
    const float d = (c - p).SqrLength();
    if (d < bestSqrDistance) {
      bestSqrDistance = d;
      closestT = u;
    }
    t1 = t2;
    a = b;
  }
}

Vec3 RailCurve::GetClosestPointToSegment(float t1, float t2, const Vec3& pointFrom,
                                         float& outT) const {
  return ClosestOnChord(t1, t2, Spline.GetPosition(t1), Spline.GetPosition(t2), pointFrom, outT);
}

Vec3 RailCurve::ClosestOnChord(float t1, float t2, const Vec3& a, const Vec3& b,
                               const Vec3& pointFrom, float& outT) const {
  const Vec3 ab = b - a;
  const float abSqr = ab.SqrLength();
  if (abSqr == 0) {
    outT = t1;
    return a;
  }
  const float u = Vec3::Dot(pointFrom - a, ab) / abSqr;
  if (u < 0) {
    outT = t1;
    return a;
  }
  if (u > 1) {
    outT = t2;
    return b;
  }
  outT = t1 + (t2 - t1) * u;
  return Spline.GetPosition(outT);
}

float RailCurve::GetSqrDistance(const Vec3& point) const {
  float d, t;
  GetClosestPoint(point, d, t);
  return d;
}

Vec3 RailCurve::GetPositionAt(float t) const {
  return GetTransform().TransformPoint(Spline.GetPosition(t));
}

void RailCurve::OnDrawGizmos(Gizmos& gizmos) {
  Spline.DrawGizmo(gizmos, &GetTransform());
  gizmos.DrawWireSphere(GetStartPosition(), Endpoint::Radius, Color{0, 1, 0});
  gizmos.DrawWireSphere(GetFinishPosition(), Endpoint::Radius, Color{0, 1, 1});
}

}  // namespace cj::Rails
