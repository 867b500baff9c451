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
    // entry number * 2 + direction
    int code;
    // Vec3::Distance(entered curve's finish, this curve's finish)
    float step;
    int entry() const { return code >> 1; }
    Direction direction() const { return static_cast<Direction>(code & 1); }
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
    const int d = static_cast<int>(direction);
    if (_hot[entry].stamp[d] != _search) Fresh(entry, direction);
    return &ColdAt(entry).nodes[d].node;
  }
  // The curves joined at the end that travel in `direction` leaves through; measured on first
  // use. Throws "Invalid rail endpoint configuration." as the endpoints do.
  Exits ExitsOf(int entry, Direction direction) {
    const int d = static_cast<int>(direction);
    if (_hot[entry].exitCount[d] < 0) MeasureExits(entry, direction);
    const Hot& h = _hot[entry];
    return {h.exits[d].data(), h.exitCount[d]};
  }
  // The estimate stored for the entry in this query; NaN until SetEstimate.
  float Estimate(int entry) const {
    const Hot& h = _hot[entry];
    return h.estimateQuery == _query ? h.estimate : std::numeric_limits<float>::quiet_NaN();
  }
  void SetEstimate(int entry, float estimate) {
    Hot& h = _hot[entry];
    h.estimate = estimate;
    h.estimateQuery = _query;
  }
  // The number of curves with a node in the current search.
  int CurveCount() const { return _searchCurves; }
  // The node for the pair in the current search, or null.
  Node* Find(const RailCurve* curve, Direction direction);

 private:
  // What the search reads of every curve it steps to, one cache line each, apart from the rest.
  struct alignas(64) Hot {
    std::array<std::uint32_t, 2> stamp;
    float estimate;
    std::uint32_t estimateQuery;
    std::array<std::int8_t, 2> exitCount;  // -1 until measured
    std::array<std::array<Exit, 2>, 2> exits;
    RailCurve* curve;
  };
  // A node in a cache line of its own.
  struct alignas(64) NodeSlot {
    Node node;
  };
  // The curve's two nodes, by direction.
  struct Cold {
    NodeSlot nodes[2];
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
  Cold& ColdAt(int entry) {
    return _chunks[static_cast<size_t>(entry) / kChunk][static_cast<size_t>(entry) % kChunk];
  }
  void Fresh(int entry, Direction direction);
  void MeasureExits(int entry, Direction direction);

  // The rest of the entries live in chunks so that nodes keep their addresses while the table
  // grows.
  static constexpr size_t kChunk = 512;
  std::vector<Slot> _slots;
  std::vector<Hot> _hot;
  // The curves' world finish positions, by entry.
  std::vector<Vec3> _finish;
  std::vector<std::unique_ptr<Cold[]>> _chunks;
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
