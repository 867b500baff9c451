// SPDX-License-Identifier: MIT
#pragma once
// One end of a rail curve. Before the first frame each curve joins its endpoints to the
// endpoints of other curves within Radius; an endpoint holds at most two joints, so up to three
// curves meet at a junction.
#include <array>

#include "rails/rail_transform.hpp"
#include "runtime/core/math.hpp"
#include "runtime/core/ref.hpp"
#include "runtime/data/field_codec_fwd.hpp"

namespace cj::Rails {

class RailCurve;

class Endpoint : public Trackable {
 public:
  // The largest world distance at which two endpoints join, shared by all endpoints.
  inline static float Radius = 0.1f;

  // Position in the owning curve's local space; the content puts it on the spline's end.
  Vec3 LocalPosition;
  // The curve this endpoint belongs to; set by the curve.
  RailCurve* Owner = nullptr;
  // The joined endpoints of other curves, filled from the first slot on; empty slots (and
  // endpoints of destroyed curves) read as empty.
  std::array<Ref<Endpoint>, 2> Connections;

  Endpoint() = default;
  // A copy is a new endpoint: it takes the stored position only, keeps its own owner and starts
  // with empty slots.
  Endpoint(const Endpoint& other);
  Endpoint& operator=(const Endpoint& other);

  Vec3 WorldPosition() const;
  // False for an endpoint of the same curve; otherwise whether the two lie within Radius.
  bool CanConnect(const Endpoint& other) const;
  // Stores `other` in the first empty slot; false (and nothing changed) when both are full.
  bool Connect(Endpoint& other);
  bool IsConnected(const RailCurve* curve) const;
  // The position `advanceAmount` (a share of the joined curve) past the joint in slot `index`,
  // facing into the joined curve. Throws "Invalid rail endpoint configuration." for a slot whose
  // endpoint is neither end of its curve; null for an empty slot.
  RailTransformPtr GetConnectedPosition(int index, float advanceAmount) const;
  // The same through the first slot joined to `connectedCurve`; null when there is none.
  RailTransformPtr GetConnectedPosition(const RailCurve* connectedCurve, float advanceAmount) const;

  // Stored field of scene content: "LocalPosition".
  static void Fields(FieldTable<Endpoint>& t);
};

}  // namespace cj::Rails
