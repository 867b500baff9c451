// SPDX-License-Identifier: MIT
#pragma once
// The rail network of one runtime as a whole: the closest rail position to a point, the distance
// between two nearby positions, the path finder, and the network's version. A service of the
// runtime, made on first use and kept across its scenes; the curves it answers about are the
// active rail curves of that runtime. Two runtimes have two worlds that share nothing.
#include <cstdint>
#include <memory>

#include "rails/rail_transform.hpp"
#include "runtime/core/math.hpp"

namespace cj {
class Runtime;
}

namespace cj::Rails {

class RailCurve;
class RailGraph;

class World {
 public:
  // A curve is searched only if one of its endpoints lies less than 40 world units away.
  static constexpr float kSearchSqrDistance = 1600;

  explicit World(Runtime& runtime) : _runtime(runtime) {}
  // The world of `runtime`.
  static World& Instance(Runtime& runtime);
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The path finder, made on first use and kept for the world's whole life. Call it with the
  // path finder's own type (the default); the world only keeps it.
  template <class G = RailGraph>
  G& Graph() {
    if (!_graph) _graph = std::make_shared<G>();
    return *static_cast<G*>(_graph.get());
  }

  // The result of a closest-position search; Curve is null when no curve was near enough.
  struct ClosestHit {
    RailCurve* Curve = nullptr;
    float Progress = 0;
    // In the local units of the curve found.
    float SqrDistance = 1e20f;
  };

  // A new position facing Forward on the curve closest to the world point `position`, or null.
  // Squared distances are compared as each curve reports them (in its own local units), with
  // strict comparisons: on equal distances the curve listed first wins.
  RailTransformPtr GetClosestPosition(const Vec3& position);
  // The search behind GetClosestPosition, through the index of endpoints.
  ClosestHit FindClosest(const Vec3& position);
  // The same search over every active curve, without the index; the reference for checks.
  ClosestHit FindClosestByScan(const Vec3& position);

  // The length along the rails between two positions on one curve or on two joined curves, in
  // each curve's local units, ignoring facings; 0 for curves that are not joined. Allocates
  // nothing.
  float GetDistance(const RailTransform& fromPos, const RailTransform& toPos) const;
  // The same measure in world units: each curve's part times the curve's x scale, so that it
  // holds across a joint between curves laid at different scales.
  float GetWorldDistance(const RailTransform& fromPos, const RailTransform& toPos) const;

  // A way along the rails between two positions more than one joint apart.
  struct RailWay {
    bool Found = false;
    // World units.
    float Distance = 0;
    // Whether the way leaves the first position's curve through its finish.
    bool LeavesThroughFinish = true;
  };
  // The shortest way in world units from `fromPos` to `toPos`, through fewer than kMaxWayCurves
  // curves between them, each entered at one end and left at the other, giving up on ways longer
  // than `limit`: the measure of a car whose train spans more curves than GetDistance reaches.
  static constexpr int kMaxWayCurves = 8;
  RailWay FindWay(const RailTransform& fromPos, const RailTransform& toPos, float limit) const;

  // The version of the network: it grows whenever a curve is made, started, enabled, disabled
  // or destroyed, and whenever endpoints join, so that whoever keeps measures of the rails (the
  // route search) can tell that they still hold. A curve's moves are seen through
  // Transform::Epoch(); whoever changes an endpoint's LocalPosition or its joints by hand after
  // the curve started calls RailCurve::MarkChanged().
  std::uint64_t NetworkVersion() const { return _networkVersion; }
  void BumpNetworkVersion() { ++_networkVersion; }

 private:
  Runtime& _runtime;
  std::shared_ptr<void> _graph;
  std::uint64_t _networkVersion = 1;
};

}  // namespace cj::Rails
