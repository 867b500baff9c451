// SPDX-License-Identifier: MIT
#include "runtime/render/render_queue.hpp"

#include <algorithm>

#include "runtime/core/runtime.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/render/alpha_group.hpp"
#include "runtime/render/renderer.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

namespace {
// The groups that are switched on multiply from the root down, as they nest.
float AlphaOf(const AlphaGroup* const* groups, std::uint32_t count) {
  float alpha = 1.0f;
  for (std::uint32_t i = 0; i < count; ++i)
    if (groups[i]->IsEnabled()) alpha *= std::clamp(groups[i]->Alpha, 0.0f, 1.0f);
  return alpha;
}
}  // namespace

void RenderQueue::Collect(Object& o) {
  if (o.IsMarkedForDestroy()) return;
  const size_t pathSize = _path.size();
  for (auto& c : o.Components())
    if (auto* g = dynamic_cast<AlphaGroup*>(c.get()); g && g->IsAlive()) _path.push_back(g);
  bool shared = false;  // the path is in _groups already for an earlier renderer of this object
  for (auto& c : o.Components())
    if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->IsAlive()) {
      if (!shared) {
        _groups.insert(_groups.end(), _path.begin(), _path.end());
        shared = true;
      }
      const auto count = static_cast<std::uint32_t>(_path.size());
      _entries.push_back({r, static_cast<std::uint32_t>(_groups.size()) - count, count, 0, 0, 0});
    }
  for (auto& ch : o.Children()) Collect(*ch);
  _path.resize(pathSize);
}

void RenderQueue::Collect() {
  _entries.clear();
  _groups.clear();
  _path.clear();
  for (auto& root : _runtime.Roots()) Collect(*root);
  ++_collections;
}

bool RenderQueue::Refresh(bool moved) {
  bool reorder = false;
  for (Entry& e : _entries) {
    e.alpha =
        e.renderer->IsActiveAndEnabled() ? AlphaOf(_groups.data() + e.firstGroup, e.groups) : 0.0f;
    if (e.order != e.renderer->SortingOrder) {
      e.order = e.renderer->SortingOrder;
      reorder = true;
    }
    if (moved) {
      const float z = e.renderer->DepthZ();
      if (z != e.z) {
        e.z = z;
        reorder = true;
      }
    }
  }
  return reorder;
}

bool RenderQueue::Before(std::uint32_t a, std::uint32_t b) const {
  const Entry& x = _entries[a];
  const Entry& y = _entries[b];
  if (x.order != y.order) return x.order < y.order;
  if (x.z != y.z) return x.z < y.z;
  return a < b;
}

void RenderQueue::Sort() {
  // a kept order is nearly right: insertion sort moves the few entries that changed place
  for (size_t i = 1; i < _sorted.size(); ++i) {
    const std::uint32_t e = _sorted[i];
    size_t j = i;
    for (; j > 0 && Before(e, _sorted[j - 1]); --j) _sorted[j] = _sorted[j - 1];
    _sorted[j] = e;
  }
}

const DrawList& RenderQueue::Build() {
  // the sprites of a scene just loaded (or of a sprite just set) are rasterised by now
  _runtime.Service<Textures>().FinishLoads();
  const std::uint64_t version = _runtime.HierarchyVersion(), epoch = Transform::Epoch();
  const bool recollect = !_collected || version != _hierarchyVersion;
  const bool moved = recollect || epoch != _transformEpoch;
  _collected = true;
  _hierarchyVersion = version;
  _transformEpoch = epoch;
  if (recollect) {
    Collect();
    _sorted.resize(_entries.size());
    for (size_t i = 0; i < _sorted.size(); ++i) _sorted[i] = static_cast<std::uint32_t>(i);
    Refresh(true);
    std::sort(_sorted.begin(), _sorted.end(),
              [this](std::uint32_t a, std::uint32_t b) { return Before(a, b); });
  } else if (Refresh(moved)) {
    Sort();
  }
  _list.Clear();
  for (std::uint32_t i : _sorted) {
    const Entry& e = _entries[i];
    if (e.alpha <= 0) continue;
    Renderer* r = e.renderer;
    _runtime.Guarded([&] { r->Draw(_list, e.alpha); });
  }
  return _list;
}

}  // namespace cj
