// SPDX-License-Identifier: MIT
#pragma once
// Route search over the rail network: an A* search whose nodes are (curve, direction of travel)
// pairs, from a start position to a goal position, giving a list of path segments.
//
// Changes of direction. A train changes its direction of travel only where it stands, before
// it sets off, and a path that needs the change says so first:
//  - A general search is one A* search from the start node (the start curve in the direction of
//    travel) that never changes direction: it only steps to the curves joined at the end of the
//    current curve toward which the node travels. The neighbours behind a node are not visited
//    (kReverseDrivePenalty prices nothing). It ends on the goal curve in either direction, with
//    the goal node's Score as the route's cost.
//  - With canReverse, the same search is made once more from the reversed start node (the start
//    curve travelled the other way, Score 0), and the turn is priced by GetReverseScore(start,
//    reversed) = kReverseSwitchPenalty. The route behind wins only when the turn plus its cost
//    is strictly below the cost of the route ahead (or there is none ahead); on equal terms the
//    train drives on. Its path is a Reverse segment followed by the route from the reversed
//    start: Reverse, Advance start curve, Advance next curve, ...
//  - With endOnReverse the path tracker keeps only the Reverse; the driver turns and plans
//    again from the reversed direction. That plan compares the same two searches the other way
//    round, so it never turns back: the first plan turned because behind + switch < ahead, and
//    a second turn would need ahead + switch < behind as well.
//  - With canReverse false only the search ahead is made, and a goal behind the train on its
//    own curve has no route either: FindPath answers false with an empty path where the
//    same-curve rule would otherwise give one Reverse segment. canReverse is how a caller says
//    that this train must not turn, and the driver turns exactly when a path begins with
//    Reverse: a Reverse handed back would turn it all the same. A goal one joint further behind
//    is refused by the search ahead, so the same-curve rule keeps to the constraint as well,
//    and a goal behind is refused wherever it lies. (The driver always plans with canReverse.)
//  - Where one endpoint is joined to both ends of the same neighbouring curve, only the first
//    slot is followed: the path tracker enters a curve through the first slot that reaches it,
//    and the search must enter it the same way.
// So every path has each next curve joined at the end of the current curve toward which the
// train moves, entered the way the tracker will enter it. Routes that need no change of
// direction, the same-curve rules of FindPath, the costs, the heuristic and the order among
// equal open nodes are as before.
//
// The open and closed lists are indexed (SortedNodeList, NodeList) but give the same order as
// plain lists searched linearly (PlainSortedNodeList, PlainNodeList); FindPathGeneralWith runs
// the same search with either pair. With the indexed lists the nodes and the curves' joints and
// finish positions come from a RouteTable kept from one query to the next while the network
// stays as it was (World::NetworkVersion(), the curves' placements), and shared by the search
// ahead and the search behind. Its nodes are dense numbers: the open list holds those, and the
// open and closed marks are part of a node's state in the table (NodeList only names the pair).
// The plain lists go through AllNodes and the endpoints each time.
#include <functional>
#include <memory>

#include "driving/node.hpp"
#include "driving/node_table.hpp"
#include "driving/path_constraints.hpp"
#include "driving/path_segment.hpp"
#include "driving/route_table.hpp"
#include "rails/rail_transform.hpp"

namespace cj::Rails {

class RailCurve;
class Endpoint;
class SortedNodeList;
class NodeList;

class RailGraph {
 public:
  RailGraph();
  ~RailGraph();
  RailGraph(const RailGraph&) = delete;
  RailGraph& operator=(const RailGraph&) = delete;
  // Set to 0 by every general search; nothing adds to it.
  float TotalLength = 0;
  static constexpr float kReverseSwitchPenalty = 1.0f;
  static constexpr float kReverseDrivePenalty = 1.0f;
  // The nodes of the current search with the plain lists, by curve and direction; cleared by
  // every general search.
  NodeTable AllNodes;

  // TotalLength over the number of curves with a node in the last search; 0 when there are none.
  float AverageLength() const;

  // Fills `outPath` (cleared first) and tells whether a route was found.
  bool FindPath(const RailTransform& startPos, const RailTransform& endPos,
                PathConstraints constraints, PathList& outPath);
  // One Advance segment on `curve`; the progress values are not consulted.
  bool FindPathSameCurveAdvance(RailCurve* curve, float startProgress, float endProgress,
                                PathList& outPath);
  // One Reverse segment.
  bool FindPathReverse(PathList& outPath);
  bool FindPathGeneral(const RailTransform& startPos, const RailTransform& endPos,
                       PathConstraints constraints, PathList& outPath);
  // The general search with the given open and closed list types (instantiated for the indexed
  // and the plain lists).
  template <class OpenList, class ClosedList>
  bool FindPathGeneralWith(const RailTransform& startPos, const RailTransform& endPos,
                           PathConstraints constraints, PathList& outPath);

  // The node of AllNodes for the pair, made (Score 0, Heuristic 0, no predecessor) when missing.
  Node* CreateNode(RailCurve* curve, Direction direction);
  // The node of the last search (with either kind of list) for the pair, or null.
  const Node* FindNode(const RailCurve* curve, Direction direction);

  // Straight-line distance between the world finish positions of the two nodes' curves.
  float GetHeuristic(const Node& node, const Node& endNode) const;
  float GetScore(const Node& currentNode, const Node& nextNode) const;
  float GetReverseScore(const Node& currentNode, const Node& reverseNode) const;

  // Relaxes the neighbour entered as (`curve`, `direction`) from `currentNode`.
  template <class OpenList, class ClosedList>
  void ProcessNeighbour(Node* currentNode, Node* endNode, RailCurve* curve, Direction direction,
                        float penalty, OpenList& openSet, ClosedList& closedSet);

  // Told of every node taken from the open list, in order (checks and benchmarks).
  std::function<void(const Node&)> OnExpand;
  struct SearchStats {
    int Expanded = 0;
    // Nodes whose score dropped while they waited in the open list.
    int ImprovedWhileOpen = 0;
    // Closed nodes that were improved and went back into the open list.
    int Reopened = 0;
  };
  SearchStats LastStats;
  // How many times the measures of the rails kept for the indexed search were dropped because
  // the network changed (checks).
  int MeasuresDropped() const { return _routes.Resets(); }

 private:
  // One search that never changes direction; on success `outPath` holds its route and `cost`
  // the goal node's Score.
  template <class OpenList, class ClosedList>
  bool SearchAhead(RailCurve* startCurve, Direction startDirection, const RailTransform& endPos,
                   PathList& outPath, float& cost);
  // The same with the plain lists, through AllNodes and the endpoints.
  template <class OpenList, class ClosedList>
  bool SearchAheadPlain(RailCurve* startCurve, Direction startDirection,
                        const RailTransform& endPos, PathList& outPath, float& cost);
  // The same with the indexed lists, through the RouteTable.
  bool SearchAheadIndexed(RailCurve* startCurve, Direction startDirection,
                          const RailTransform& endPos, PathList& outPath, float& cost);
  // Relaxes `node`, entered from `currentNode` (ProcessNeighbour once the node is found).
  template <class OpenList, class ClosedList>
  void Relax(Node* currentNode, Node* endNode, Node* node, float penalty, OpenList& openSet,
             ClosedList& closedSet);
  // Relax for the indexed search, through an exit of the RouteTable: `current` has `score`, and
  // the goal's curve is entry `goalEntry`.
  void RelaxIndexed(RouteTable::NodeId current, float score, const RouteTable::Exit& exit,
                    int goalEntry, SortedNodeList& openSet);
  // The estimate of the entry's curve to the goal's, measured once per query.
  float EstimateIndexed(int entry, int goalEntry);
  void BuildPath(const Node* reached, PathList& outPath) const;
  void BuildPathIndexed(RouteTable::NodeId reached, PathList& outPath);

  RouteTable _routes;
  // The indexed search's open list, its memory kept across searches.
  std::unique_ptr<SortedNodeList> _open;
  // Whether the last search used the indexed lists (and so _routes rather than AllNodes).
  bool _lastIndexed = false;
};

}  // namespace cj::Rails
