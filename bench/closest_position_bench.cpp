// SPDX-License-Identifier: MIT
// The rail world's closest-position search on a generated network of 10,000 curves: through the
// index of endpoints against the plain scan of every curve. Both must give the same curve,
// progress and squared distance, bit for bit, on 4,000 queries (a quarter of them on joints)
// before either is timed.
#include <benchmark/benchmark.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/headless/harness.hpp"
#include "rails/rail_curve.hpp"
#include "rails/world.hpp"
#include "runtime/core/transform.hpp"
#include "splines/catmull_rom_spline.hpp"

namespace {

using namespace cj;
using namespace cj::Rails;

constexpr int kCurves = 10000;
constexpr int kQueries = 4000;
constexpr int kSide = 71;       // 71 x 71 lattice points: 9,940 lattice curves, then diagonals
constexpr float kSpacing = 30;  // world units between lattice points
constexpr int kSamples = 16;

// A lattice whose every inner point joins four curves (so endpoints hold two joints and drop
// the rest, as content may). Each curve bows sideways through a Catmull-Rom midpoint; every
// fifth is drawn at half size on an object of scale 2, every third runs the other way, and each
// object sits at the curve's start, so that searches compare squared distances in the curves'
// own local units.
struct Network {
  Harness h;
  std::vector<Vec3> joints;

  Network() {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> bow(-4, 4);
    auto at = [](int x, int y) { return Vec3{x * kSpacing, y * kSpacing, 0}; };
    int made = 0;
    auto edge = [&](Vec3 a, Vec3 b) {
      if (made == kCurves) return;
      if (made % 3 == 0) std::swap(a, b);
      const float scale = made % 5 == 0 ? 2.0f : 1.0f;
      std::string name = "C";  // appended, not "C" + ...: GCC 12 warns falsely on that at -O3
      name += std::to_string(made);
      Object* o = h.Rt().CreateObject(name);
      o->GetTransform().SetLocalPosition(a);
      o->GetTransform().SetLocalScale({scale, scale, scale});
      // local rail units: the curve starts at the object's origin
      const Vec3 end = (b - a) / scale;
      const Vec3 side = Vec3::Cross(end, Vec3::Forward()).Normalized() * (bow(rng) / scale);
      CatmullRomSpline source({-end * 0.5f, Vec3{}, end * 0.5f + side, end, end * 1.5f});
      auto curve = std::make_unique<RailCurve>();
      curve->Spline.Build(source, kSamples);
      curve->Spline.Points.front() = Vec3{};
      curve->Spline.Points.back() = end;
      curve->StartPoint.LocalPosition = Vec3{};
      curve->FinishPoint.LocalPosition = end;
      o->AddComponent(std::move(curve));
      ++made;
    };
    h.Rt().BeginBatch();
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        joints.push_back(at(x, y));
        if (x + 1 < kSide) edge(at(x, y), at(x + 1, y));
        if (y + 1 < kSide) edge(at(x, y), at(x, y + 1));
      }
    for (int k = 0; made < kCurves; ++k) edge(at(k, 0), at(k + 1, 1));
    h.Rt().EndBatch();
    h.Step();  // every curve joins its endpoints
  }

  std::vector<Vec3> Queries() const {
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> coord(-60, kSide * kSpacing + 30);
    std::vector<Vec3> q;
    for (int i = 0; i < kQueries; ++i)
      q.push_back(i % 4 == 0 ? joints[rng() % joints.size()] : Vec3{coord(rng), coord(rng), 0});
    return q;
  }
};

bool Same(const World::ClosestHit& a, const World::ClosestHit& b) {
  return a.Curve == b.Curve &&
         std::bit_cast<std::uint32_t>(a.Progress) == std::bit_cast<std::uint32_t>(b.Progress) &&
         std::bit_cast<std::uint32_t>(a.SqrDistance) == std::bit_cast<std::uint32_t>(b.SqrDistance);
}

void ClosestPosition(benchmark::State& state) {
  Network net;
  World& world = World::Instance(net.h.Rt());
  const std::vector<Vec3> queries = net.Queries();

  int identical = 0, found = 0;
  for (const Vec3& p : queries) {
    const World::ClosestHit indexed = world.FindClosest(p);
    const World::ClosestHit scanned = world.FindClosestByScan(p);
    identical += Same(indexed, scanned);
    found += indexed.Curve != nullptr;
  }
  state.counters["queries"] = kQueries;
  state.counters["identical"] = identical;
  state.counters["found"] = found;
  if (identical != kQueries) {
    state.SkipWithError("the indexed search and the plain scan disagree");
    return;
  }

  using Clock = std::chrono::steady_clock;
  const auto scanStart = Clock::now();
  for (const Vec3& p : queries) benchmark::DoNotOptimize(world.FindClosestByScan(p));
  const double scanSeconds =
      std::chrono::duration<double>(Clock::now() - scanStart).count() / kQueries;

  long long indexedQueries = 0;
  const auto indexedStart = Clock::now();
  for (auto _ : state) {
    for (const Vec3& p : queries) benchmark::DoNotOptimize(world.GetClosestPosition(p));
    indexedQueries += kQueries;
  }
  const double indexedSeconds = std::chrono::duration<double>(Clock::now() - indexedStart).count() /
                                static_cast<double>(indexedQueries);

  state.counters["scan_us"] = scanSeconds * 1e6;
  state.counters["indexed_us"] = indexedSeconds * 1e6;
  state.counters["speedup"] = scanSeconds / indexedSeconds;
  state.SetItemsProcessed(indexedQueries);
}

BENCHMARK(ClosestPosition)->Unit(benchmark::kMillisecond);

}  // namespace
