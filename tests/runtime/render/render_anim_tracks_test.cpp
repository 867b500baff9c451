// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "render_test_support.hpp"
#include "runtime/anim/anim_target_registry.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/render/alpha_group.hpp"
#include "runtime/render/sprite_renderer.hpp"

namespace cj {
namespace {

// N ends as the number of values given, which is how a colour of three numbers differs from one of
// four.
AnimValue Numbers(std::initializer_list<float> v) {
  AnimValue a;
  for (float f : v) a.V[a.N++] = f;
  return a;
}

TEST(RenderAnimTracksTest, ColourAlphaSpriteAndMaterialFloatReachTheRenderers) {
  RenderHarness r;
  // The type has to be registered before Load, because the scene names it.
  r.h.Reg().Add<AlphaGroup>("AlphaGroup").Field("Alpha", &AlphaGroup::Alpha);
  r.h.Load(R"({"objects": [
    {"name": "S", "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
    {"name": "G", "components": [{"type": "AlphaGroup"}, {"type": "SpriteRenderer"}]}]})");
  auto& targets = r.h.Rt().Service<AnimTargetRegistry>();
  Object& s = *r.h.Find("S");
  auto* sprite = s.GetComponent<SpriteRenderer>();

  targets.Resolve("color")->Set(s, Numbers({1, 0.5f, 0.25f}));
  EXPECT_EQ(sprite->Color, (Color{1, 0.5f, 0.25f, 1}));
  targets.Resolve("color")->Set(s, Numbers({0, 0, 0, 0.5f}));
  EXPECT_EQ(sprite->Color, (Color{0, 0, 0, 0.5f}));
  targets.Resolve("alpha")->Set(s, Numbers({0.25f}));
  EXPECT_FLOAT_EQ(sprite->Color.a, 0.25f);
  // an object with an alpha group animates the group, not its renderers
  Object& g = *r.h.Find("G");
  targets.Resolve("alpha")->Set(g, Numbers({0.4f}));
  EXPECT_FLOAT_EQ(g.GetComponent<AlphaGroup>()->Alpha, 0.4f);
  EXPECT_FLOAT_EQ(g.GetComponent<SpriteRenderer>()->Color.a, 1);

  AnimValue bird;
  bird.Kind = AnimValueKind::Text;
  bird.Text = "art/sandbox/bird.svg";
  targets.Resolve("sprite")->Set(s, bird);
  EXPECT_EQ(sprite->SpriteName(), "bird");
  // The bird is 3 units wide and the star 2, so the size shows that the picture itself was swapped
  // and not just the name.
  EXPECT_EQ(sprite->DrawSize(), (Vec2{3, 3}));

  // The part after "material." is the property's name; the value lands in this renderer's
  // overrides, so other sprites sharing the material keep theirs.
  const AnimProperty* phase = targets.Resolve("material._Phase");
  ASSERT_NE(phase, nullptr);
  phase->Set(s, Numbers({0.75f}));
  EXPECT_FLOAT_EQ(sprite->Overrides().GetFloat("_Phase"), 0.75f);
  EXPECT_FALSE(sprite->GetSharedMaterial()->HasProperty("_Phase"))
      << "the shared material is untouched";
}

}  // namespace
}  // namespace cj
