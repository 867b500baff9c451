// SPDX-License-Identifier: MIT
#include "driving/rail_graph.hpp"

#include <type_traits>

#include "driving/node_list.hpp"
#include "driving/plain_node_list.hpp"
#include "driving/plain_sorted_node_list.hpp"
#include "driving/sorted_node_list.hpp"
#include "rails/endpoint.hpp"
#include "rails/rail_curve.hpp"
#include "rails/world.hpp"
#include "runtime/core/errors.hpp"

namespace cj::Rails {

namespace {

// The curve and the direction of travel entered through the joined endpoint `c`, as
// Endpoint::GetConnectedPosition(slot, 0) gives them, without making a position.
std::pair<RailCurve*, Direction> EntryThrough(const Endpoint& c) {
  // Compares addresses, so the endpoint must be the owner's own member and not a copy. Entering at
  // the start means travelling Forward, and entering at the finish means Backward.
  RailCurve* owner = c.Owner;
  if (owner && &c == &owner->StartPoint) return {owner, Direction::Forward};
  if (owner && &c == &owner->FinishPoint) return {owner, Direction::Backward};
  throw InvalidOperationError("Invalid rail endpoint configuration.");
}

}  // namespace

RailGraph::RailGraph() : _open(std::make_unique<SortedNodeList>()) {}
RailGraph::~RailGraph() = default;

float RailGraph::AverageLength() const {
  // Counts the curves in the table the last general search filled; with none the answer is 0
  // instead of a division by zero.
  const int curves = _lastIndexed ? _routes.CurveCount() : AllNodes.CurveCount();
  return curves == 0 ? 0.0f : TotalLength / static_cast<float>(curves);
}

bool RailGraph::FindPath(const RailTransform& startPos, const RailTransform& endPos,
                         PathConstraints constraints, PathList& outPath) {
  RailCurve* curve = startPos.Curve.Get();
  if (!curve || !endPos.Curve) {
    outPath.clear();
    return false;
  }
  // The goal is ahead only if it lies strictly in the direction of travel. Facing Forward at 0.3,
  // a goal at 0.7 is one Advance, while 0.2 or exactly 0.3 calls for a turn.
  if (curve == endPos.Curve.Get()) {
    bool ahead =
        (startPos.Orientation == Direction::Forward && endPos.Progress > startPos.Progress) ||
        (startPos.Orientation == Direction::Backward && endPos.Progress < startPos.Progress);
    if (ahead) return FindPathSameCurveAdvance(curve, startPos.Progress, endPos.Progress, outPath);
    // a train that must not turn is handed no Reverse, as the search ahead hands it none
    if (!constraints.canReverse) {
      outPath.clear();
      return false;
    }
    // Only the Reverse is returned, with no curve after it; the caller has to turn and plan again
    // to get the drive itself.
    return FindPathReverse(outPath);
  }
  return FindPathGeneral(startPos, endPos, constraints, outPath);
}

// A path names whole curves, so the two progress values don't affect it.
bool RailGraph::FindPathSameCurveAdvance(RailCurve* curve, float, float, PathList& outPath) {
  outPath.clear();
  outPath.push_back({SegmentType::Advance, Ref<RailCurve>(curve), Direction::Forward});
  return true;
}

bool RailGraph::FindPathReverse(PathList& outPath) {
  outPath.clear();
  outPath.push_back({SegmentType::Reverse, nullptr, Direction::Forward});
  return true;
}

bool RailGraph::FindPathGeneral(const RailTransform& startPos, const RailTransform& endPos,
                                PathConstraints constraints, PathList& outPath) {
  return FindPathGeneralWith<SortedNodeList, NodeList>(startPos, endPos, constraints, outPath);
}

template <class OpenList, class ClosedList>
bool RailGraph::FindPathGeneralWith(const RailTransform& startPos, const RailTransform& endPos,
                                    PathConstraints constraints, PathList& outPath) {
  outPath.clear();
  TotalLength = 0;
  LastStats = {};
  _lastIndexed = std::is_same_v<OpenList, SortedNodeList>;
  AllNodes.Clear();
  RailCurve* startCurve = startPos.Curve.Get();
  if (!startCurve || !endPos.Curve) return false;
  if (_lastIndexed) _routes.BeginQuery(World::Instance(startCurve->GetRuntime()));
  float aheadCost = 0;
  bool ahead = SearchAhead<OpenList, ClosedList>(startCurve, startPos.Orientation, endPos, outPath,
                                                 aheadCost);
  if (!constraints.canReverse) return ahead;
  PathList behindPath;
  float behindCost = 0;
  const Direction reversed = RailTransform::ReverseDirection(startPos.Orientation);
  if (!SearchAhead<OpenList, ClosedList>(startCurve, reversed, endPos, behindPath, behindCost))
    return ahead;
  Node start(startCurve, startPos.Orientation), turned(startCurve, reversed);
  const float turnCost = GetReverseScore(start, turned) + behindCost;
  if (ahead && !(turnCost < aheadCost)) return true;
  outPath = std::move(behindPath);
  outPath.push_front({SegmentType::Reverse, nullptr, Direction::Forward});
  return true;
}

template <class OpenList, class ClosedList>
bool RailGraph::SearchAhead(RailCurve* startCurve, Direction startDirection,
                            const RailTransform& endPos, PathList& outPath, float& cost) {
  // The choice must be made at compile time: SortedNodeList takes ids with keys, so the plain
  // search, which adds bare nodes, doesn't fit it.
  if constexpr (std::is_same_v<OpenList, SortedNodeList>) {
    return SearchAheadIndexed(startCurve, startDirection, endPos, outPath, cost);
  } else {
    return SearchAheadPlain<OpenList, ClosedList>(startCurve, startDirection, endPos, outPath,
                                                  cost);
  }
}

// Searches from the start curve in one direction only. Each round takes the front node of the open
// list, stops if it lies on the goal curve, and otherwise closes it and offers its score to the
// curves joined at its exit end. An open list that runs empty means there is no route, and outPath
// stays empty.
template <class OpenList, class ClosedList>
bool RailGraph::SearchAheadPlain(RailCurve* startCurve, Direction startDirection,
                                 const RailTransform& endPos, PathList& outPath, float& cost) {
  outPath.clear();
  AllNodes.Clear();
  RailCurve* endCurve = endPos.Curve.Get();
  OpenList openSet;
  ClosedList closedSet;

  Node* start = CreateNode(startCurve, startDirection);
  CreateNode(startCurve, RailTransform::ReverseDirection(startDirection));
  Node* goal = CreateNode(endCurve, endPos.Orientation);
  Node* reversedGoal = CreateNode(endCurve, RailTransform::ReverseDirection(endPos.Orientation));

  start->Score = 0;
  start->Heuristic = GetHeuristic(*start, *goal);
  openSet.Add(start);
  while (!openSet.IsEmpty()) {
    Node* current = openSet.RemoveFirst();
    ++LastStats.Expanded;
    if (OnExpand) OnExpand(*current);
    // Reaching the goal curve in either direction counts as arrival, so the orientation of the end
    // position doesn't restrict the route.
    if (current == goal || current == reversedGoal) {
      BuildPath(current, outPath);
      cost = current->Score;
      return true;
    }
    closedSet.Add(current);
    const Endpoint& exit = current->Curve->GetFinishPoint(current->Direction);
    const RailCurve* firstNeighbour = nullptr;
    for (const Ref<Endpoint>& slot : exit.Connections) {
      const Endpoint* joined = slot.Get();
      if (!joined) continue;
      auto [curve, direction] = EntryThrough(*joined);
      // Skips further slots that lead to the first neighbour's curve: slots A, A, B give the
      // neighbours A and B.
      if (curve == firstNeighbour) continue;
      if (!firstNeighbour) firstNeighbour = curve;
      ProcessNeighbour(current, goal, curve, direction, 0.0f, openSet, closedSet);
    }
  }
  return false;
}

// Runs the same search as SearchAheadPlain on ids. Whether a node is open or closed is a flag in
// its state, so the flags must be changed together with the list: open is set beside each Add and
// cleared once the node is taken off.
bool RailGraph::SearchAheadIndexed(RailCurve* startCurve, Direction startDirection,
                                   const RailTransform& endPos, PathList& outPath, float& cost) {
  using NodeId = RouteTable::NodeId;
  outPath.clear();
  _routes.BeginSearch();
  // the list's memory is kept from one search to the next
  SortedNodeList& openSet = *_open;
  openSet.Clear();

  const int startEntry = _routes.EntryOf(startCurve);
  const int goalEntry = _routes.EntryOf(endPos.Curve.Get());
  // The two directions of one curve have ids that differ in the lowest bit, so start ^ 1 is the
  // start curve travelled the other way.
  const NodeId start = RouteTable::IdOf(startEntry, startDirection);
  const NodeId goal = RouteTable::IdOf(goalEntry, endPos.Orientation);
  const NodeId reversedGoal =
      RouteTable::IdOf(goalEntry, RailTransform::ReverseDirection(endPos.Orientation));
  // the nodes the plain search makes before it starts
  for (NodeId n : {start, start ^ 1, goal, reversedGoal}) _routes.StateOf(n);

  // GetHeuristic(start, goal)
  openSet.Add(start, Vec3::Distance(_routes.FinishOf(goalEntry), _routes.FinishOf(startEntry)));
  _routes.StateOf(start).open = true;
  while (!openSet.IsEmpty()) {
    const NodeId current = openSet.RemoveFirst();
    // The goal node is counted and reported too, since the test for arrival comes afterwards.
    ++LastStats.Expanded;
    if (OnExpand) OnExpand(_routes.View(current));
    RouteTable::NodeState& state = _routes.StateOf(current);
    if (current == goal || current == reversedGoal) {
      BuildPathIndexed(current, outPath);
      cost = state.score;
      return true;
    }
    state.open = false;
    state.closed = true;
    const float score = state.score;
    const RouteTable::Exits exits = _routes.ExitsOf(current);
    // both neighbours' lines are fetched at once rather than one after the other
    for (const RouteTable::Exit& exit : exits) _routes.Prefetch(exit.node);
    for (const RouteTable::Exit& exit : exits)
      RelaxIndexed(current, score, exit, goalEntry, openSet);
  }
  return false;
}

// Offers a node the route through current and accepts it only if it is strictly cheaper. With
// score 10 and step 5 the offer is 15: a node already at 15 is left alone, one at 16 is rewritten.
// The added zero takes the place of the plain search's penalty.
void RailGraph::RelaxIndexed(RouteTable::NodeId current, float score, const RouteTable::Exit& exit,
                             int goalEntry, SortedNodeList& openSet) {
  // the step was measured once per query: the same floats as GetScore(current, node)
  const float s = score + exit.step + 0.0f;
  RouteTable::NodeState& node = _routes.StateOf(exit.node);
  const bool closed = node.closed;
  if (closed && s >= node.score) return;
  const bool open = node.open;
  if (open && !(s < node.score)) return;
  node.score = s;
  // Score and predecessor change together, so the chain that BuildPathIndexed follows belongs to
  // the stored cost.
  node.prev = current;
  const float key = s + EstimateIndexed(RouteTable::EntryOfNode(exit.node), goalEntry);
  if (open) {
    // keeps its place in the list
    openSet.Update(exit.node, key);
    ++LastStats.ImprovedWhileOpen;
  } else {
    // The closed mark stays set on a reopened node, which is then both open and closed, just as
    // the plain closed list keeps its entry.
    if (closed) ++LastStats.Reopened;
    openSet.Add(exit.node, key);
    node.open = true;
  }
}

float RailGraph::EstimateIndexed(int entry, int goalEntry) {
  float estimate = _routes.Estimate(entry);
  // Only NaN differs from itself; it marks an estimate not yet calculated. One value per curve is
  // enough, because both directions are measured from the same finish point.
  if (estimate != estimate) {
    // GetHeuristic(node, goal)
    estimate = Vec3::Distance(_routes.FinishOf(goalEntry), _routes.FinishOf(entry));
    _routes.SetEstimate(entry, estimate);
  }
  return estimate;
}

// The template bodies are in this source file, so other sources can link only to the combinations
// instantiated here.
template bool RailGraph::FindPathGeneralWith<SortedNodeList, NodeList>(const RailTransform&,
                                                                       const RailTransform&,
                                                                       PathConstraints, PathList&);
template bool RailGraph::FindPathGeneralWith<PlainSortedNodeList, PlainNodeList>(
    const RailTransform&, const RailTransform&, PathConstraints, PathList&);

template <class OpenList, class ClosedList>
void RailGraph::ProcessNeighbour(Node* currentNode, Node* endNode, RailCurve* curve,
                                 Direction direction, float penalty, OpenList& openSet,
                                 ClosedList& closedSet) {
  Relax(currentNode, endNode, CreateNode(curve, direction), penalty, openSet, closedSet);
}

// The plain counterpart of RelaxIndexed. The comparisons and the order of the additions must stay
// the same in both, or rounding and ties could make the two searches expand different nodes.
template <class OpenList, class ClosedList>
void RailGraph::Relax(Node* currentNode, Node* endNode, Node* node, float penalty,
                      OpenList& openSet, ClosedList& closedSet) {
  float s = GetScore(*currentNode, *node) + penalty;
  bool closed = closedSet.Contains(node);
  if (closed && s >= node->Score) return;
  bool open = openSet.Contains(node);
  if (open && !(s < node->Score)) return;
  node->Score = s;
  node->PrevNode = currentNode;
  // Score and Heuristic must both be set before Add, because the plain open list finds the place
  // by their sum and puts equal sums behind those already there.
  node->Heuristic = GetHeuristic(*node, *endNode);
  if (open) {
    // keeps its place in the list
    openSet.Update(node);
    ++LastStats.ImprovedWhileOpen;
  } else {
    if (closed) ++LastStats.Reopened;
    openSet.Add(node);
  }
}

template void RailGraph::ProcessNeighbour<PlainSortedNodeList, PlainNodeList>(
    Node*, Node*, RailCurve*, Direction, float, PlainSortedNodeList&, PlainNodeList&);

// Walks from the reached node back to the start, whose missing predecessor ends the loop; pushing
// to the front turns that into driving order.
void RailGraph::BuildPathIndexed(RouteTable::NodeId reached, PathList& outPath) {
  for (RouteTable::NodeId n = reached; n != RouteTable::kNoNode; n = _routes.StateOf(n).prev)
    outPath.push_front(
        {SegmentType::Advance, Ref<RailCurve>(_routes.CurveOf(n)), Direction::Forward});
}

void RailGraph::BuildPath(const Node* reached, PathList& outPath) const {
  // A node's predecessor is never its own curve the other way (a search does not turn, and a
  // curve is not joined to itself), so the path holds Advance segments only.
  for (const Node* n = reached; n; n = n->PrevNode)
    outPath.push_front({SegmentType::Advance, Ref<RailCurve>(n->Curve), Direction::Forward});
}

Node* RailGraph::CreateNode(RailCurve* curve, Direction direction) {
  return AllNodes.Create(curve, direction);
}

// Looks in the table of the engine that ran last. After a plain query that also searched behind,
// AllNodes holds only the nodes of that second search.
const Node* RailGraph::FindNode(const RailCurve* curve, Direction direction) {
  return _lastIndexed ? _routes.Find(curve, direction) : AllNodes.Find(curve, direction);
}

// Measures a straight line between the finish points of the curves, whichever way they are
// travelled, so both directions of a curve get the same estimate.
float RailGraph::GetHeuristic(const Node& node, const Node& endNode) const {
  return Vec3::Distance(endNode._finishPosition, node._finishPosition);
}

// A step costs the straight distance between finish points, not the length of the rail: from score
// 10, with finishes at (0,0,0) and (3,4,0), the next score is 15.
float RailGraph::GetScore(const Node& currentNode, const Node& nextNode) const {
  return currentNode.Score + GetHeuristic(currentNode, nextNode);
}

// The penalty is the same for every turn; the distance driven afterwards is added by the caller.
float RailGraph::GetReverseScore(const Node& currentNode, const Node&) const {
  return currentNode.Score + kReverseSwitchPenalty;
}

}  // namespace cj::Rails
