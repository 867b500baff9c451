// SPDX-License-Identifier: MIT
// Colliders coming and going: N objects, each with a BoxCollider2D, made, stepped once and
// destroyed in one frame. Registering and unregistering a collider costs the same however many
// there are, so the time per collider stays flat from 25k to 100k.
//   build/release/bench/cj_bench --benchmark_filter=ManyColliders
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/headless/harness.hpp"
#include "runtime/physics/box_collider_2d.hpp"
#include "runtime/physics/physics_components.hpp"
#include "runtime/physics/physics_world.hpp"

namespace {

using namespace cj;

void ManyColliders(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Harness h;
    RegisterPhysicsComponents(h.Reg());
    h.Log().SetCapture(false);
    Runtime& rt = h.Rt();
    std::vector<Object*> objects;
    objects.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      Object* o = rt.CreateObject("Box");
      o->GetTransform().SetLocalPosition(
          {static_cast<float>(i % 1000), static_cast<float>(i / 1000), 0});
      o->AddComponent<BoxCollider2D>();
      objects.push_back(o);
    }
    h.Steps(1);
    benchmark::DoNotOptimize(rt.Service<PhysicsWorld>().ColliderCount());
    for (Object* o : objects) rt.Destroy(o);
    h.Steps(1);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(ManyColliders)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
