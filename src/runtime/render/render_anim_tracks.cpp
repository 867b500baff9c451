// SPDX-License-Identifier: MIT
#include "runtime/anim/anim_target_registry.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/render/alpha_group.hpp"
#include "runtime/render/render_components.hpp"
#include "runtime/render/renderer.hpp"
#include "runtime/render/sprite_renderer.hpp"

namespace cj {

void RegisterRenderAnimTracks(Runtime& runtime) {
  auto& targets = runtime.Service<AnimTargetRegistry>();
  // [r, g, b] keeps each renderer's alpha; [r, g, b, a] sets it too
  targets.Add("color", AnimValueKind::Number, [](Object& o, const AnimValue& v) {
    for (Renderer* r : o.GetComponents<Renderer>()) {
      if (v.N >= 3) r->Color = {v.V[0], v.V[1], v.V[2], v.N >= 4 ? v.V[3] : r->Color.a};
    }
  });
  // the object's alpha group when it has one, else the alpha of its renderers
  targets.Add("alpha", AnimValueKind::Number, [](Object& o, const AnimValue& v) {
    if (auto* group = o.GetComponent<AlphaGroup>()) {
      group->Alpha = v.V[0];
      return;
    }
    for (Renderer* r : o.GetComponents<Renderer>()) r->Color.a = v.V[0];
  });
  targets
      .Add("sprite", AnimValueKind::Text,
           [](Object& o, const AnimValue& v) {
             auto* s = o.GetComponent<SpriteRenderer>();
             if (!s) return;
             const std::string& path = v.Text;
             if (std::string problem = AssetPath::Problem(path);
                 !path.empty() && !problem.empty()) {
               o.GetRuntime().Log().Error("Animation: sprite of {0}: {1}", o.Path(), problem);
               return;
             }
             s->SetSprite(AssetPath{path});
           })
      .AssetPaths = true;
  // per-object overrides, so that renderers sharing the material keep theirs
  targets.AddPrefix("material.", AnimValueKind::Number,
                    [](Object& o, const std::string& property, const AnimValue& v) {
                      for (Renderer* r : o.GetComponents<Renderer>())
                        r->SetFloatOverride(property, v.V[0]);
                    });
}

}  // namespace cj
