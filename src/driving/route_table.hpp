#pragma once
// The curves met by the route queries, each measured once and kept from one query to the next:
// its world finish position and, per direction of travel, the curves entered from the end it
// leaves through (the first slot only where both slots reach the same curve) with the step's cost,
// the distance between the two finish positions. What is measured holds while the network stays
// as it was: a query begins by comparing RailCurve::NetworkVersion() (curves made, started,
// enabled, disabled, destroyed or joined) with the one the measures were taken at, and, when some
// placement changed anywhere since the last query (Transform::Epoch()), the finish positions
// with the curves' own; on any difference everything is measured again. The estimate to the
// goal is kept per query. The nodes of each search live beside their curve and are made fresh
// (Score 0, Heuristic 0, no predecessor) on first use per search.
#include <array>
#include <cstdint>
#include <limits>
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

  // Begins a query: the measures are kept when the network is as it was, otherwise dropped.
  void BeginQuery();
  // The number of times the measures were dropped (checks).
  int Resets() const { return _resets; }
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
  float Estimate(int entry) {
    const Entry& e = At(entry);
    return e.estimateQuery == _query ? e.estimate : std::numeric_limits<float>::quiet_NaN();
  }
  void SetEstimate(int entry, float estimate) {
    Entry& e = At(entry);
    e.estimate = estimate;
    e.estimateQuery = _query;
  }
  // The number of curves with a node in the current search.
  int CurveCount() const { return _searchCurves; }
  // The node for the pair in the current search, or null.
  Node* Find(const RailCurve* curve, Direction direction);

 private:
  struct Entry {
    RailCurve* curve;
    Vec3 finish;
    float estimate;
    std::uint32_t estimateQuery;
    std::array<std::uint32_t, 2> stamp;
    std::array<std::int8_t, 2> exitCount;  // -1 until measured
    std::array<std::array<Exit, 2>, 2> exits;
    // the curve's two nodes, by direction, beside its measures
    Node nodes[2];
  };
  struct Slot {
    const RailCurve* curve = nullptr;
    std::uint32_t generation = 0;
    int entry = -1;
  };
  // Forgets every curve measured.
  void Reset();
  // Whether the network is still the one measured.
  bool StillValid();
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
  // The slots of the current measures are those of this generation.
  std::uint32_t _generation = 1;
  std::uint64_t _networkVersion = 0;
  std::uint64_t _placementEpoch = 0;
  int _resets = 0;
  std::uint32_t _query = 0;
  std::uint32_t _search = 0;
  int _searchCurves = 0;
};

}  // namespace cj::Rails
