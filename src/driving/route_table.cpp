// SPDX-License-Identifier: MIT
#include "driving/route_table.hpp"

#include <algorithm>

#include "rails/endpoint.hpp"
#include "rails/rail_curve.hpp"
#include "rails/world.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/transform.hpp"

namespace cj::Rails {

void RouteTable::Reset() {
  _entries.Clear();
  ++_resets;
}

bool RouteTable::StillValid(const World& world) {
  if (_world != &world || _networkVersion != world.NetworkVersion()) return false;
  if (_placementEpoch == Transform::Epoch()) return true;
  // something was placed somewhere: the measures hold if no curve of theirs moved
  for (int i = 0; i < _entries.Count(); ++i) {
    if (!(_curves[i]->GetFinishPosition() == _finish[i])) return false;
  }
  return true;
}

void RouteTable::BeginQuery(const World& world) {
  if (++_query == 0) {
    // the query numbers wrapped: no estimate may pass for one of this query
    for (Record& r : _records) r.estimateQuery = 0;
    _query = 1;
  }
  if (!StillValid(world)) Reset();
  // taken before anything is measured, so that a change during the query shows at the next one
  _world = &world;
  _networkVersion = world.NetworkVersion();
  _placementEpoch = Transform::Epoch();
}

void RouteTable::BeginSearch() {
  // the nodes keep 30 bits of the search number: past that, none may pass for one of this search
  if (++_search == kSearchLimit) {
    for (Record& r : _records)
      for (NodeState& n : r.nodes) n.search = 0;
    _search = 1;
  }
  _searchCurves = 0;
}

int RouteTable::EntryOf(RailCurve* curve) {
  const auto [found, added] = _entries.FindOrAdd(curve, _entries.Count());
  const int entry = *found;
  if (!added) return entry;
  if (_records.size() < static_cast<size_t>(_entries.Count())) {
    _records.emplace_back();
    _curves.emplace_back();
    _finish.emplace_back();
  }
  _curves[entry] = curve;
  _finish[entry] = curve->GetFinishPosition();
  Record& r = _records[entry];
  r.nodes = {};
  r.estimate = std::numeric_limits<float>::quiet_NaN();
  r.estimateQuery = 0;
  for (std::array<Exit, 2>& exits : r.exits) exits = {Exit{kUnmeasured, 0}, Exit{kNoNode, 0}};
  return entry;
}

const Node* RouteTable::Find(const RailCurve* curve, Direction direction) {
  const int* entry = _entries.Find(curve);
  if (!entry) return nullptr;
  const NodeId node = IdOf(*entry, direction);
  if (_records[*entry].nodes[node & 1].search != _search) return nullptr;
  return &ViewWithRoute(node);
}

const Node& RouteTable::View(NodeId node) {
  const int entry = EntryOfNode(node);
  const NodeState& state = _records[entry].nodes[node & 1];
  // the predecessor's Node is pointed at, filled or not
  const NodeId last = state.prev == kNoNode ? node : std::max(node, state.prev);
  while (_views.size() <= last) _views.emplace_back();
  const float estimate = Estimate(entry);
  Node& view = _views[node];
  view = Node(_curves[entry], DirectionOf(node));
  view.Score = state.score;
  view.Heuristic = estimate == estimate ? estimate : 0.0f;
  view.PrevNode = state.prev == kNoNode ? nullptr : &_views[state.prev];
  view._finishPosition = _finish[entry];
  return view;
}

const Node& RouteTable::ViewWithRoute(NodeId node) {
  for (NodeId n = node; n != kNoNode; n = _records[EntryOfNode(n)].nodes[n & 1].prev) View(n);
  return _views[node];
}

void RouteTable::MeasureExits(NodeId node) {
  const int entry = EntryOfNode(node);
  const Direction direction = DirectionOf(node);
  const Endpoint& exit = _curves[entry]->GetFinishPoint(direction);
  // the joined endpoints are read once their handles are checked: fetch both at once
  for (const Ref<Endpoint>& slot : exit.Connections) __builtin_prefetch(slot.Raw());
  std::array<Exit, 2> found = {Exit{kNoNode, 0}, Exit{kNoNode, 0}};
  int count = 0;
  const RailCurve* firstNeighbour = nullptr;
  for (const Ref<Endpoint>& slot : exit.Connections) {
    const Endpoint* joined = slot.Get();
    if (!joined) continue;
    // the curve and direction entered through the joint, as Endpoint::GetConnectedPosition gives
    // them
    RailCurve* owner = joined->Owner;
    Direction entered;
    if (owner && joined == &owner->StartPoint) {
      entered = Direction::Forward;
    } else if (owner && joined == &owner->FinishPoint) {
      entered = Direction::Backward;
    } else {
      throw InvalidOperationError("Invalid rail endpoint configuration.");
    }
    if (owner == firstNeighbour) continue;
    if (!firstNeighbour) firstNeighbour = owner;
    // may make an entry, and so move the records
    const int next = EntryOf(owner);
    found[count++] = Exit{IdOf(next, entered), Vec3::Distance(_finish[next], _finish[entry])};
  }
  _records[entry].exits[node & 1] = found;
}

}  // namespace cj::Rails
