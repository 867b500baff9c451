// SPDX-License-Identifier: MIT
// The route search on generated networks of 10,000, 40,000 and 100,000 curves: the indexed open
// and closed lists against plain lists searched linearly. Both must expand the same nodes in the
// same order and give the same paths on 20 seeded searches before either is timed. The figure is
// the time per expanded node (ns_per_expansion) and its ratio to the plain lists' (ratio_vs_plain,
// indexed over plain); queries after the first reuse the graph's measurements of the network.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "driving/node_list.hpp"
#include "driving/plain_node_list.hpp"
#include "driving/plain_sorted_node_list.hpp"
#include "driving/rail_graph.hpp"
#include "driving/sorted_node_list.hpp"
#include "platform/headless/harness.hpp"
#include "rails/rail_curve.hpp"

namespace {

using namespace cj;
using namespace cj::Rails;

// A brick wall: every inner point is a junction of three straight curves (two along the row,
// one up or down). Points are jittered and each curve runs either way, so that the costs (the
// distances between finish positions) make waiting nodes improve and closed nodes reopen.
struct Network {
  Harness h;
  std::vector<RailCurve*> curves;
  RailCurve* corner = nullptr;
  RailCurve* farCorner = nullptr;

  // A wall about 1.2 times as wide as high, cut at exactly `count` curves.
  explicit Network(int count) {
    const int kHeight = static_cast<int>(std::sqrt(count / 1.8)) + 1;
    const int kWidth = static_cast<int>(kHeight * 1.2) + 1;
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> jitter(-3.5f, 3.5f);
    std::vector<Vec3> points;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        points.push_back({x * 10.0f + jitter(rng), y * 10.0f + jitter(rng)});
    auto edge = [&](int a, int b) {
      if (static_cast<int>(curves.size()) == count) return;
      if (rng() % 2) std::swap(a, b);
      std::string name = "C";
      name += std::to_string(curves.size());
      Object* o = h.Rt().CreateObject(name);
      auto* c = o->AddComponent<RailCurve>();
      Vec3 d = (points[b] - points[a]).Normalized();
      c->Spline.Points = {points[a], points[b]};
      c->Spline.Directions = {d, d};
      c->Spline.RecalcLength();
      c->StartPoint.LocalPosition = points[a];
      c->FinishPoint.LocalPosition = points[b];
      curves.push_back(c);
    };
    // row by row, each row's curves and then those up to the next row: the cut leaves the
    // curves made last (the far corner) joined to the rest
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x + 1 < kWidth; ++x) edge(y * kWidth + x, y * kWidth + x + 1);
      if (y + 1 < kHeight)
        for (int x = 0; x < kWidth; ++x)
          if ((x + y) % 2 == 0) edge(y * kWidth + x, (y + 1) * kWidth + x);
    }
    corner = curves.front();
    farCorner = curves.back();
    h.Step();  // the curves join
  }
};

Network& Net(int count) {
  static std::map<int, Network*> networks;
  Network*& network = networks[count];
  if (!network) network = new Network(count);
  return *network;
}

using Trace = std::vector<std::pair<const RailCurve*, Direction>>;

template <class Open, class Closed>
bool Search(RailGraph& graph, const RailTransform& from, const RailTransform& to, PathList& path,
            Trace* trace) {
  graph.OnExpand = nullptr;
  if (trace) graph.OnExpand = [trace](const Node& n) { trace->emplace_back(n.Curve, n.Direction); };
  PathConstraints c;
  c.canReverse = true;
  return graph.FindPathGeneralWith<Open, Closed>(from, to, c, path);
}

bool SamePaths(const PathList& a, const PathList& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Type != b[i].Type || a[i].Curve.Get() != b[i].Curve.Get()) return false;
  return true;
}

// The 20 seeded searches: empty when both lists agree, otherwise what differed.
std::string CheckIdentity(Network& net, RailGraph& graph, int& improved, int& reopened) {
  std::mt19937 rng(99);
  std::uniform_int_distribution<size_t> pick(0, net.curves.size() - 1);
  for (int i = 0; i < 20; ++i) {
    RailTransform from(net.curves[pick(rng)], 0.5f,
                       rng() % 2 ? Direction::Forward : Direction::Backward);
    RailTransform to(net.curves[pick(rng)], 0.5f, Direction::Forward);
    Trace t1, t2;
    PathList p1, p2;
    bool f1 = Search<SortedNodeList, NodeList>(graph, from, to, p1, &t1);
    improved += graph.LastStats.ImprovedWhileOpen;
    reopened += graph.LastStats.Reopened;
    bool f2 = Search<PlainSortedNodeList, PlainNodeList>(graph, from, to, p2, &t2);
    if (f1 != f2 || t1 != t2 || !SamePaths(p1, p2)) {
      std::string err = "search ";
      err += std::to_string(i);
      return err + " differs";
    }
  }
  return "";
}

// Arg: the number of curves.
void PathFinder(benchmark::State& state) {
  Network& net = Net(static_cast<int>(state.range(0)));
  RailGraph graph;
  int improved = 0, reopened = 0;
  if (std::string err = CheckIdentity(net, graph, improved, reopened); !err.empty()) {
    state.SkipWithError(err.c_str());
    return;
  }
  if (improved == 0 || reopened == 0) {
    state.SkipWithError("the network's costs improve no waiting or closed node");
    return;
  }
  RailTransform from(net.corner, 0.0f, Direction::Forward);
  RailTransform to(net.farCorner, 1.0f, Direction::Forward);
  PathList path;
  using Clock = std::chrono::steady_clock;

  auto t0 = Clock::now();
  // the plain lists grow quadratically: at 100,000 curves one run takes seconds
  const int plainRuns = net.curves.size() >= 100000 ? 1 : 2;
  for (int i = 0; i < plainRuns; ++i)
    Search<PlainSortedNodeList, PlainNodeList>(graph, from, to, path, nullptr);
  double plainSeconds = std::chrono::duration<double>(Clock::now() - t0).count() / plainRuns;
  size_t plainLength = path.size();

  double indexedSeconds = 0;
  long runs = 0;
  for (auto _ : state) {
    auto s = Clock::now();
    bool found = Search<SortedNodeList, NodeList>(graph, from, to, path, nullptr);
    indexedSeconds += std::chrono::duration<double>(Clock::now() - s).count();
    ++runs;
    benchmark::DoNotOptimize(found);
  }
  if (path.size() != plainLength) {
    state.SkipWithError("corner-to-corner paths differ");
    return;
  }
  indexedSeconds /= static_cast<double>(runs);
  const double expanded = graph.LastStats.Expanded;
  state.counters["ns_per_expansion"] = indexedSeconds * 1e9 / expanded;
  state.counters["plain_ns_per_expansion"] = plainSeconds * 1e9 / expanded;
  state.counters["ratio_vs_plain"] = indexedSeconds / plainSeconds;
  state.counters["speedup"] = plainSeconds / indexedSeconds;
  state.counters["plain_ms"] = plainSeconds * 1e3;
  state.counters["indexed_ms"] = indexedSeconds * 1e3;
  state.counters["expanded"] = graph.LastStats.Expanded;
  state.counters["path_curves"] = static_cast<double>(path.size());
  state.counters["improved_20"] = improved;
  state.counters["reopened_20"] = reopened;
}
BENCHMARK(PathFinder)->Arg(10000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
