#pragma once
// Route search over the rail network: an A* search whose nodes are (curve, direction of travel)
// pairs, from a start position to a goal position, giving a list of path segments.
//
// Changes of direction. A train changes its direction of travel only where it stands, before
// it sets off, and a path that needs the change says so first:
//  - The reversed start node (the start curve travelled the other way) enters the open list
//    after the start node with Score = GetReverseScore(start, reversed) = kReverseSwitchPenalty,
//    its own heuristic and the start node as its predecessor. A route that leaves the start
//    curve through its rear end therefore costs one switch more than the same route would from
//    a train already facing that way; routes ahead are found first on equal terms.
//  - With canReverse false the reversed start node is not put in the open list (it can still be
//    reached like any other node, by a route that comes back onto the start curve), and a goal
//    behind the train on its own curve has no route.
//  - There are no other changes of direction: the search only steps to the curves joined at the
//    end of the current curve toward which the node travels. The neighbours behind a node are
//    not visited (kReverseDrivePenalty prices nothing).
//  - When the path is built, the step from the start node to its reversed node becomes a single
//    Reverse segment at the front, and the start node itself adds no segment: the path reads
//    Reverse, Advance start curve, Advance next curve, ... With endOnReverse the path tracker
//    keeps only the Reverse; the driver turns and plans again from the reversed direction, and
//    that plan begins on the start curve in the direction the train now moves.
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
// the same search with either pair.
#include <functional>

#include "driving/node.hpp"
#include "driving/node_table.hpp"
#include "driving/path_constraints.hpp"
#include "driving/path_segment.hpp"
#include "rails/rail_transform.hpp"

namespace cj::Rails {

class RailCurve;
class Endpoint;
class SortedNodeList;
class NodeList;

class RailGraph {
 public:
  // Set to 0 by every general search; nothing adds to it.
  float TotalLength = 0;
  static constexpr float kReverseSwitchPenalty = 1.0f;
  static constexpr float kReverseDrivePenalty = 1.0f;
  // The nodes of the current search, by curve and direction; cleared by every general search.
  NodeTable AllNodes;

  // TotalLength over the number of curves in AllNodes; 0 when there are none.
  float AverageLength() const;

  // Fills `outPath` (cleared first) and tells whether a route was found.
  bool FindPath(const RailTransform& startPos, const RailTransform& endPos, PathConstraints constraints,
                PathList& outPath);
  // One Advance segment on `curve`; the progress values are not consulted.
  bool FindPathSameCurveAdvance(RailCurve* curve, float startProgress, float endProgress, PathList& outPath);
  // One Reverse segment.
  bool FindPathReverse(PathList& outPath);
  bool FindPathGeneral(const RailTransform& startPos, const RailTransform& endPos, PathConstraints constraints,
                       PathList& outPath);
  // The general search with the given open and closed list types (instantiated for the indexed
  // and the plain lists).
  template <class OpenList, class ClosedList>
  bool FindPathGeneralWith(const RailTransform& startPos, const RailTransform& endPos, PathConstraints constraints,
                           PathList& outPath);

  // The node of AllNodes for the pair, made (Score 0, Heuristic 0, no predecessor) when missing.
  Node* CreateNode(RailCurve* curve, Direction direction);
  Node* FindNode(const RailCurve* curve, Direction direction) const;

  // Straight-line distance between the world finish positions of the two nodes' curves.
  float GetHeuristic(const Node& node, const Node& endNode) const;
  float GetScore(const Node& currentNode, const Node& nextNode) const;
  float GetReverseScore(const Node& currentNode, const Node& reverseNode) const;

  // Relaxes the neighbour entered as (`curve`, `direction`) from `currentNode`.
  template <class OpenList, class ClosedList>
  void ProcessNeighbour(Node* currentNode, Node* endNode, RailCurve* curve, Direction direction, float penalty,
                        OpenList& openSet, ClosedList& closedSet);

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

 private:
  void BuildPath(const Node* reached, PathList& outPath) const;
};

}  // namespace cj::Rails
