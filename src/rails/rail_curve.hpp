// SPDX-License-Identifier: MIT
#pragma once
// A piece of rail: a poly-linear spline in the curve's local space and its two endpoints. The
// object's placement (position, rotation, scale) maps rail units to world units.
#include <cstdint>

#include "rails/endpoint.hpp"
#include "rails/rail_transform.hpp"
#include "runtime/core/component.hpp"
#include "splines/poly_linear_spline.hpp"

namespace cj::Rails {

class CurveIndex;

class RailCurve : public Component {
 public:
  // The shape, in local rail units.
  PolyLinearSpline Spline;
  // The endpoint at progress 0.
  Endpoint StartPoint;
  // The endpoint at progress 1.
  Endpoint FinishPoint;

  RailCurve();

  void OnCreate() override;
  // Measures the spline and joins this curve's endpoints to the network.
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The spline, then a green wire sphere of Endpoint::Radius at the start and a cyan one at the
  // finish.
  void OnDrawGizmos(Gizmos& gizmos) override;

  Vec3 GetStartPosition() const { return StartPoint.WorldPosition(); }
  Vec3 GetFinishPosition() const { return FinishPoint.WorldPosition(); }
  // The endpoint through which travel in `direction` enters the curve.
  const Endpoint& GetStartPoint(Direction direction) const;
  Endpoint& GetStartPoint(Direction direction);
  // The endpoint through which travel in `direction` leaves the curve.
  const Endpoint& GetFinishPoint(Direction direction) const;
  Endpoint& GetFinishPoint(Direction direction);
  // The start point's answer if it is joined to `connectedCurve`, else the finish point's.
  RailTransformPtr GetConnectedPosition(const RailCurve* connectedCurve, float advanceAmount) const;

  // The point of the curve closest to the world point `point`, searched tenth by tenth: its
  // squared distance in local units and its progress. Ties go to the earlier tenth.
  void GetClosestPoint(const Vec3& point, float& bestSqrDistance, float& closestT) const;
  // Projects the local point onto the chord from t1 to t2 and returns the spline's local
  // position at the projection (clamped to the chord's ends).
  Vec3 GetClosestPointToSegment(float t1, float t2, const Vec3& pointFrom, float& outT) const;
  // The squared local distance that GetClosestPoint reports.
  float GetSqrDistance(const Vec3& point) const;
  // The spline's position at t, in world space.
  Vec3 GetPositionAt(float t) const;

  // Joins this curve's endpoints to those of every active curve in listing order.
  void JoinNetwork();

  // Tells the rail world of `runtime` that its network changed (World::NetworkVersion). A
  // runtime without a world yet has no measures that could be stale.
  static void BumpNetworkVersion(Runtime& runtime);
  // After a change of this curve that the network cannot see: its endpoints' local positions, its
  // joints set by hand. Makes the index of endpoints and the route search measure again.
  void MarkChanged();
  ~RailCurve() override;

 private:
  friend class CurveIndex;
  static void MarkNetworkChanged(Runtime& runtime);
  // GetClosestPointToSegment with the chord's ends a (at t1) and b (at t2) already sampled.
  Vec3 ClosestOnChord(float t1, float t2, const Vec3& a, const Vec3& b, const Vec3& pointFrom,
                      float& outT) const;
  // Position in the runtime's listing of active curves, kept by the curve index.
  int _listIndex = -1;
};

}  // namespace cj::Rails
