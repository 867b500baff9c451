// SPDX-License-Identifier: MIT
#pragma once
// The curves met by the route queries, each measured once and kept from one query to the next:
// its world finish position and, per direction of travel, the curves entered from the end it
// leaves through (the first slot only where both slots reach the same curve) with the step's cost,
// the distance between the two finish positions. What is measured holds while the network stays
// as it was: a query begins by comparing its world and the world's NetworkVersion() (curves made,
// started, enabled, disabled, destroyed or joined) with those the measures were taken at, and,
// when some placement changed anywhere since the last query (Transform::Epoch()), the finish
// positions with the curves' own; on any difference everything is measured again. The estimate
// to the goal is kept per query.
//
// A node (a curve travelled one way) is a dense number, entry * 2 + direction. Everything the
// search reads and writes of a curve while it runs (both nodes' scores, predecessors and marks,
// the estimate, the exits) lies in one cache line of its own, so that a step to a neighbour
// touches one line; the curve itself and the nodes handed out as Node objects are kept apart.
// Nodes are made fresh (Score 0, no predecessor, neither open nor closed) on first use per search,
// by a search number rather than by clearing.
#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

#include "driving/curve_map.hpp"
#include "driving/node.hpp"

namespace cj::Rails {

class World;

class RouteTable {
 public:
  using NodeId = std::uint32_t;
  static constexpr NodeId kNoNode = 0xFFFFFFFFu;
  static NodeId IdOf(int entry, Direction direction) {
    return static_cast<NodeId>(entry) * 2 + static_cast<NodeId>(direction);
  }
  static int EntryOfNode(NodeId node) { return static_cast<int>(node >> 1); }
  static Direction DirectionOf(NodeId node) { return static_cast<Direction>(node & 1); }

  // A curve entered in a direction of travel.
  struct Exit {
    NodeId node;
    // Vec3::Distance(entered curve's finish, this curve's finish)
    float step;
  };
  struct Exits {
    const Exit* begin() const { return items; }
    const Exit* end() const { return items + count; }
    const Exit* items;
    int count;
  };
  // What a search keeps of one node.
  struct NodeState {
    // Cost of the best known route from the start.
    float score;
    NodeId prev;
    // The search that made it fresh; its marks hold for that search only.
    std::uint32_t search : 30;
    std::uint32_t closed : 1;
    // Waiting in the open list: told here too, beside the score, so that asking reads no other
    // cache line.
    std::uint32_t open : 1;
  };
  static constexpr std::uint32_t kSearchLimit = 1u << 30;

  // Begins a query on the rails of `world`: the measures are kept when it is the world measured
  // and its network is as it was, otherwise dropped.
  void BeginQuery(const World& world);
  // The number of times the measures were dropped (checks).
  int Resets() const { return _resets; }
  // Begins a search of the current query: every node is made fresh again.
  void BeginSearch();
  // The entry number of the curve, made (and its finish measured) when missing.
  int EntryOf(RailCurve* curve);
  RailCurve* CurveOf(NodeId node) const { return _curves[EntryOfNode(node)]; }
  const Vec3& FinishOf(int entry) const { return _finish[entry]; }

  // The node's state in the current search, made fresh on first use.
  NodeState& StateOf(NodeId node) {
    Record& r = _records[EntryOfNode(node)];
    NodeState& n = r.nodes[node & 1];
    if (n.search != _search) {
      if (r.nodes[(node & 1) ^ 1].search != _search) ++_searchCurves;
      n = NodeState{0.0f, kNoNode, _search, 0, 0};
    }
    return n;
  }

  // The curves joined at the end that the node leaves through; measured on first use. Throws
  // "Invalid rail endpoint configuration." as the endpoints do.
  Exits ExitsOf(NodeId node) {
    const std::array<Exit, 2>* exits = &_records[EntryOfNode(node)].exits[node & 1];
    if ((*exits)[0].node == kUnmeasured) {
      MeasureExits(node);
      exits = &_records[EntryOfNode(node)].exits[node & 1];
    }
    const int count = (*exits)[0].node == kNoNode ? 0 : (*exits)[1].node == kNoNode ? 1 : 2;
    return {exits->data(), count};
  }
  // Starts fetching the line of the node's curve.
  void Prefetch(NodeId node) const { __builtin_prefetch(&_records[EntryOfNode(node)]); }
  // The estimate stored for the entry in this query; NaN until SetEstimate.
  float Estimate(int entry) const {
    const Record& r = _records[entry];
    return r.estimateQuery == _query ? r.estimate : std::numeric_limits<float>::quiet_NaN();
  }
  void SetEstimate(int entry, float estimate) {
    Record& r = _records[entry];
    r.estimate = estimate;
    r.estimateQuery = _query;
  }

  // The number of curves with a node in the current search.
  int CurveCount() const { return _searchCurves; }
  // The node as a Node: its Heuristic is the estimate of its curve in this query (0 when there is
  // none), its PrevNode the predecessor's Node as last viewed. The search views each node it
  // expands, and a predecessor is expanded before the nodes it leads to, so the Nodes handed out
  // while a search runs chain up to the start. A Node keeps its address, but what it tells holds
  // until the next search.
  const Node& View(NodeId node);
  // The node with all its predecessors viewed afresh.
  const Node& ViewWithRoute(NodeId node);
  // The node of the current search for the pair, viewed with its route, or null.
  const Node* Find(const RailCurve* curve, Direction direction);

 private:
  // The first exit of a direction not measured yet; exits past the last hold kNoNode.
  static constexpr NodeId kUnmeasured = 0xFFFFFFFEu;
  struct alignas(64) Record {
    std::array<NodeState, 2> nodes;
    float estimate;
    std::uint32_t estimateQuery;
    std::array<std::array<Exit, 2>, 2> exits;
  };
  // Forgets every curve measured.
  void Reset();
  // Whether the network is still the one measured.
  bool StillValid(const World& world);
  void MeasureExits(NodeId node);

  static_assert(sizeof(Record) == 64);

  // The entry number of each curve measured.
  CurveMap<int, 1024> _entries;
  std::vector<Record> _records;
  // The curves and their world finish positions, by entry.
  std::vector<RailCurve*> _curves;
  std::vector<Vec3> _finish;
  // The nodes handed out by View, by node (a deque: growing moves none).
  std::deque<Node> _views;
  const World* _world = nullptr;
  std::uint64_t _networkVersion = 0;
  std::uint64_t _placementEpoch = 0;
  int _resets = 0;
  std::uint32_t _query = 0;
  std::uint32_t _search = 0;
  int _searchCurves = 0;
};

}  // namespace cj::Rails
