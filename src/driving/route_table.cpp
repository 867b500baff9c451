#include "driving/route_table.hpp"

#include <limits>

#include "rails/endpoint.hpp"
#include "rails/rail_curve.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/transform.hpp"

namespace cj::Rails {

void RouteTable::Reset() {
  ++_generation;
  _entryCount = 0;
  ++_resets;
}

bool RouteTable::StillValid() {
  if (_networkVersion != RailCurve::NetworkVersion()) return false;
  if (_placementEpoch == Transform::Epoch()) return true;
  // something was placed somewhere: the measures hold if no curve of theirs moved
  for (int i = 0; i < _entryCount; ++i) {
    if (!(_hot[i].curve->GetFinishPosition() == _finish[i])) return false;
  }
  return true;
}

void RouteTable::BeginQuery() {
  ++_query;
  if (!StillValid()) Reset();
  // taken before anything is measured, so that a change during the query shows at the next one
  _networkVersion = RailCurve::NetworkVersion();
  _placementEpoch = Transform::Epoch();
}

size_t RouteTable::Home(const RailCurve* curve) const {
  auto bits = reinterpret_cast<std::uintptr_t>(curve);
  return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (_slots.size() - 1);
}

void RouteTable::Grow() {
  std::vector<Slot> old;
  old.swap(_slots);
  _slots.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
  for (const Slot& s : old) {
    if (s.generation != _generation) continue;
    for (size_t i = Home(s.curve);; i = (i + 1) & (_slots.size() - 1))
      if (_slots[i].generation != _generation) {
        _slots[i] = s;
        break;
      }
  }
}

int RouteTable::EntryOf(RailCurve* curve) {
  if (static_cast<size_t>(_entryCount + 1) * 2 > _slots.size()) Grow();
  for (size_t i = Home(curve);; i = (i + 1) & (_slots.size() - 1)) {
    Slot& s = _slots[i];
    if (s.generation == _generation) {
      if (s.curve == curve) return s.entry;
      continue;
    }
    const int entry = _entryCount++;
    s = Slot{curve, _generation, entry};
    if (_chunks.size() * kChunk < static_cast<size_t>(_entryCount))
      _chunks.push_back(std::make_unique<Cold[]>(kChunk));
    if (_hot.size() < static_cast<size_t>(_entryCount)) {
      _hot.resize(_chunks.size() * kChunk);
      _finish.resize(_hot.size());
    }
    _finish[entry] = curve->GetFinishPosition();
    for (int d = 0; d < 2; ++d) {
      Node& n = ColdAt(entry).nodes[d].node;
      n = Node(curve, static_cast<Direction>(d));
      n._finishPosition = _finish[entry];
      n._tableEntry = entry;
    }
    Hot& h = _hot[entry];
    h.curve = curve;
    h.estimate = std::numeric_limits<float>::quiet_NaN();
    h.estimateQuery = 0;
    h.stamp = {0, 0};
    h.exitCount = {-1, -1};
    return entry;
  }
}

Node* RouteTable::Find(const RailCurve* curve, Direction direction) {
  if (_slots.empty()) return nullptr;
  for (size_t i = Home(curve);; i = (i + 1) & (_slots.size() - 1)) {
    const Slot& s = _slots[i];
    if (s.generation != _generation) return nullptr;
    if (s.curve != curve) continue;
    if (_hot[s.entry].stamp[static_cast<int>(direction)] != _search) return nullptr;
    return NodeAt(s.entry, direction);
  }
}

void RouteTable::Fresh(int entry, Direction direction) {
  Hot& h = _hot[entry];
  if (h.stamp[0] != _search && h.stamp[1] != _search) ++_searchCurves;
  h.stamp[static_cast<int>(direction)] = _search;
  // the curve, direction, finish and entry were set when the entry was made: only what a search
  // changes is made fresh
  Node& n = ColdAt(entry).nodes[static_cast<int>(direction)].node;
  n.Type = SegmentType::Advance;
  n.Score = 0;
  n.Heuristic = 0;
  n.PrevNode = nullptr;
  n._inOpen = false;
  n._inClosed = false;
  n._openEntry = -1;
}

void RouteTable::MeasureExits(int entry, Direction direction) {
  const int d = static_cast<int>(direction);
  const Endpoint& exit = _hot[entry].curve->GetFinishPoint(direction);
  // the joined endpoints are read once their handles are checked: fetch both at once
  for (const Ref<Endpoint>& slot : exit.Connections) __builtin_prefetch(slot.Raw());
  std::array<Exit, 2> found{};
  std::int8_t count = 0;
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
    const int next = EntryOf(owner);
    found[count++] =
        Exit{next * 2 + static_cast<int>(entered), Vec3::Distance(_finish[next], _finish[entry])};
  }
  _hot[entry].exits[d] = found;
  _hot[entry].exitCount[d] = count;
}

}  // namespace cj::Rails
