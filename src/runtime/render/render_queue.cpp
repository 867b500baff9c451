// SPDX-License-Identifier: MIT
#include "runtime/render/render_queue.hpp"

#include <algorithm>

#include "runtime/core/runtime.hpp"
#include "runtime/render/alpha_group.hpp"
#include "runtime/render/renderer.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

namespace {
void Collect(Object& o, float alpha, std::vector<Renderer*>& renderers,
             std::vector<float>& alphas) {
  if (!o.ActiveSelf() || o.IsMarkedForDestroy()) return;
  for (auto& c : o.Components())
    if (auto* g = dynamic_cast<AlphaGroup*>(c.get()); g && g->IsEnabled() && g->IsAlive())
      alpha *= std::clamp(g->Alpha, 0.0f, 1.0f);
  for (auto& c : o.Components())
    if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->IsEnabled() && r->IsAlive()) {
      renderers.push_back(r);
      alphas.push_back(alpha);
    }
  for (auto& ch : o.Children()) Collect(*ch, alpha, renderers, alphas);
}
}  // namespace

const DrawList& RenderQueue::Build() {
  // the sprites of a scene just loaded (or of a sprite just set) are rasterised by now
  _runtime.Service<Textures>().FinishLoads();
  _list.Clear();
  std::vector<Renderer*> renderers;
  std::vector<float> alphas;
  for (auto& root : _runtime.Roots()) Collect(*root, 1.0f, renderers, alphas);
  _items.clear();
  for (size_t i = 0; i < renderers.size(); ++i)
    _items.push_back(
        {renderers[i], alphas[i], renderers[i]->SortingOrder, renderers[i]->DepthZ(), i});
  std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z < b.z;
    return a.sequence < b.sequence;
  });
  for (auto& item : _items) {
    if (item.alpha <= 0) continue;
    Renderer* r = item.renderer;
    _runtime.Guarded([&] { r->Draw(_list, item.alpha); });
  }
  return _list;
}

}  // namespace cj
