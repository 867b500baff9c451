#pragma once
// The curves met by one route query (the search ahead and the search behind), each measured once
// per query: its world finish position, its estimate to the query's goal, and, per direction of
// travel, the curves entered from the end it leaves through (the first slot only where both slots
// reach the same curve) with the step's cost, the distance between the two finish positions. The
// rails do not change while a query runs, and the table is emptied when the next query begins, so
// nothing measured is kept from one query to the next. The nodes of each search live beside
// their curve and are made fresh (Score 0, Heuristic 0, no predecessor) on first use per search.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "driving/node.hpp"

namespace cj::Rails {

class RouteTable {
 public:
  // A curve entered in a direction of travel, by entry number.
  struct Exit {
    int entry;
    Direction direction;
    // Vec3::Distance(entered curve's finish, this curve's finish)
    float step;
  };
  struct Exits {
    const Exit* begin() const { return items; }
    const Exit* end() const { return items + count; }
    const Exit* items;
    int count;
  };

  // Begins a query: every curve is measured again.
  void BeginQuery();
  // Begins a search of the current query: every node is made fresh again.
  void BeginSearch() {
    ++_search;
    _searchCurves = 0;
  }
  // The entry number of the curve, made (and its finish measured) when missing.
  int EntryOf(RailCurve* curve);
  // The node of the current search for the entry and direction.
  Node* NodeAt(int entry, Direction direction) {
    Entry& e = At(entry);
    Node& n = e.nodes[static_cast<int>(direction)];
    if (e.stamp[static_cast<int>(direction)] != _search) Fresh(e, entry, direction);
    return &n;
  }
  // The curves joined at the end that travel in `direction` leaves through; measured on first
  // use per query. Throws "Invalid rail endpoint configuration." as the endpoints do.
  Exits ExitsOf(int entry, Direction direction) {
    Entry& e = At(entry);
    const int d = static_cast<int>(direction);
    if (e.exitCount[d] < 0) MeasureExits(entry, direction);
    return {e.exits[d].data(), e.exitCount[d]};
  }
  // The estimate stored for the entry in this query; NaN until SetEstimate.
  float Estimate(int entry) { return At(entry).estimate; }
  void SetEstimate(int entry, float estimate) { At(entry).estimate = estimate; }
  // The number of curves with a node in the current search.
  int CurveCount() const { return _searchCurves; }
  // The node for the pair in the current search, or null.
  Node* Find(const RailCurve* curve, Direction direction);

 private:
  struct Entry {
    RailCurve* curve;
    Vec3 finish;
    float estimate;
    std::array<std::uint32_t, 2> stamp;
    std::array<std::int8_t, 2> exitCount;  // -1 until measured
    std::array<std::array<Exit, 2>, 2> exits;
    // the curve's two nodes, by direction, beside its measures
    Node nodes[2];
  };
  struct Slot {
    const RailCurve* curve = nullptr;
    std::uint32_t query = 0;
    int entry = -1;
  };
  size_t Home(const RailCurve* curve) const;
  void Grow();
  Entry& At(int entry) {
    return _chunks[static_cast<size_t>(entry) / kChunk][static_cast<size_t>(entry) % kChunk];
  }
  void Fresh(Entry& e, int entry, Direction direction);
  void MeasureExits(int entry, Direction direction);

  // Entries live in chunks so that nodes keep their addresses while the table grows.
  static constexpr size_t kChunk = 512;
  std::vector<Slot> _slots;
  std::vector<std::unique_ptr<Entry[]>> _chunks;
  int _entryCount = 0;
  std::uint32_t _query = 0;
  std::uint32_t _search = 0;
  int _searchCurves = 0;
};

}  // namespace cj::Rails
