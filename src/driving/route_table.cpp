#include "driving/route_table.hpp"

#include <limits>

#include "rails/endpoint.hpp"
#include "rails/rail_curve.hpp"
#include "runtime/core/errors.hpp"

namespace cj::Rails {

void RouteTable::BeginQuery() {
  ++_query;
  _entries.clear();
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
    if (s.query != _query) continue;
    for (size_t i = Home(s.curve);; i = (i + 1) & (_slots.size() - 1))
      if (_slots[i].query != _query) {
        _slots[i] = s;
        break;
      }
  }
}

int RouteTable::EntryOf(RailCurve* curve) {
  if ((_entries.size() + 1) * 2 > _slots.size()) Grow();
  for (size_t i = Home(curve);; i = (i + 1) & (_slots.size() - 1)) {
    Slot& s = _slots[i];
    if (s.query == _query) {
      if (s.curve == curve) return s.entry;
      continue;
    }
    const int entry = static_cast<int>(_entries.size());
    s = Slot{curve, _query, entry};
    _entries.push_back(Entry{curve, curve->GetFinishPosition(), std::numeric_limits<float>::quiet_NaN(), {0, 0},
                             {-1, -1}, {}});
    if (_nodeChunks.size() * kChunk < _entries.size() * 2) _nodeChunks.push_back(std::make_unique<Node[]>(kChunk));
    return entry;
  }
}

Node* RouteTable::Find(const RailCurve* curve, Direction direction) {
  if (_slots.empty()) return nullptr;
  for (size_t i = Home(curve);; i = (i + 1) & (_slots.size() - 1)) {
    const Slot& s = _slots[i];
    if (s.query != _query) return nullptr;
    if (s.curve != curve) continue;
    if (_entries[s.entry].stamp[static_cast<int>(direction)] != _search) return nullptr;
    return NodeAt(s.entry, direction);
  }
}

void RouteTable::Fresh(Node& n, int entry, Direction direction) {
  Entry& e = _entries[entry];
  if (e.stamp[0] != _search && e.stamp[1] != _search) ++_searchCurves;
  e.stamp[static_cast<int>(direction)] = _search;
  n = Node(e.curve, direction);
  n._finishPosition = e.finish;
  n._tableEntry = entry;
}

void RouteTable::MeasureExits(int entry, Direction direction) {
  const int d = static_cast<int>(direction);
  const Endpoint& exit = _entries[entry].curve->GetFinishPoint(direction);
  std::array<Exit, 2> found{};
  std::int8_t count = 0;
  const RailCurve* firstNeighbour = nullptr;
  for (const Ref<Endpoint>& slot : exit.Connections) {
    const Endpoint* joined = slot.Get();
    if (!joined) continue;
    // the curve and direction entered through the joint, as Endpoint::GetConnectedPosition gives them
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
    found[count++] = Exit{next, entered, Vec3::Distance(_entries[next].finish, _entries[entry].finish)};
  }
  // EntryOf may have moved the entries
  _entries[entry].exits[d] = found;
  _entries[entry].exitCount[d] = count;
}

}  // namespace cj::Rails
