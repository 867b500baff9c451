// SPDX-License-Identifier: MIT
#include "rails/endpoint.hpp"

#include "rails/rail_curve.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/data/field_codec.hpp"

namespace cj::Rails {

Endpoint::Endpoint(const Endpoint& other) : Trackable(other), LocalPosition(other.LocalPosition) {}

Endpoint& Endpoint::operator=(const Endpoint& other) {
  LocalPosition = other.LocalPosition;
  return *this;
}

void Endpoint::Fields(FieldTable<Endpoint>& t) {
  t.Field("LocalPosition", &Endpoint::LocalPosition);
}

Vec3 Endpoint::WorldPosition() const {
  return Owner ? Owner->GetTransform().TransformPoint(LocalPosition) : LocalPosition;
}

bool Endpoint::CanConnect(const Endpoint& other) const {
  // Two endpoints without an owner compare equal here, so they do not join either.
  if (other.Owner == Owner) return false;
  // Comparing squares spares a root: at a radius of 0.1, a gap of 0.05 gives 0.0025 against 0.01
  // and joins.
  return (other.WorldPosition() - WorldPosition()).SqrLength() <= Radius * Radius;
}

bool Endpoint::Connect(Endpoint& other) {
  for (auto& slot : Connections) {
    if (!slot) {
      slot.Reset(&other);
      if (Owner) RailCurve::BumpNetworkVersion(Owner->GetRuntime());
      return true;
    }
  }
  return false;
}

bool Endpoint::IsConnected(const RailCurve* curve) const {
  for (auto& slot : Connections)
    if (const Endpoint* e = slot.Get(); e && e->Owner == curve) return true;
  return false;
}

RailTransformPtr Endpoint::GetConnectedPosition(int index, float advanceAmount) const {
  if (index < 0 || index >= static_cast<int>(Connections.size())) return nullptr;
  const Endpoint* c = Connections[index].Get();
  if (!c) return nullptr;
  RailCurve* owner = c->Owner;
  if (owner && c == &owner->StartPoint)
    return std::make_shared<RailTransform>(owner, advanceAmount, Direction::Forward);
  // Entering by the finish, progress runs down from 1: an advance of 0.2 lands at 0.8, facing
  // Backward.
  if (owner && c == &owner->FinishPoint)
    return std::make_shared<RailTransform>(owner, 1 - advanceAmount, Direction::Backward);
  throw InvalidOperationError("Invalid rail endpoint configuration.");
}

RailTransformPtr Endpoint::GetConnectedPosition(const RailCurve* connectedCurve,
                                                float advanceAmount) const {
  for (int i = 0; i < static_cast<int>(Connections.size()); ++i)
    if (const Endpoint* e = Connections[i].Get(); e && e->Owner == connectedCurve)
      return GetConnectedPosition(i, advanceAmount);
  return nullptr;
}

}  // namespace cj::Rails
