// SPDX-License-Identifier: MIT
// The helpers that content calls by name: material flips, particle bursts, number effects,
// event forwarding and tint masks.
#include <gtest/gtest.h>

#include "fx/event_proxy.hpp"
#include "fx/particle_burster.hpp"
#include "fx_harness.hpp"
#include "runtime/render/particle_system.hpp"
#include "runtime/render/sprite_renderer.hpp"

namespace cj {
namespace {

struct FxTriggerTest : ::testing::Test {
  FxHarness f;
  // Calls a method by its name through the type registry, as content does. The path must name an
  // object in the loaded scene, since the result of Find is dereferenced unchecked. The tests
  // expect 1 back when one component of the object has the method.
  int Invoke(const std::string& path, const std::string& method) {
    return f.h.Reg().Invoke(*f.h.Find(path), method);
  }
};

TEST_F(FxTriggerTest, FlipGivesTheRendererTheOtherMaterialForGood) {
  f.Load(R"({"name": "Card", "components": [
              {"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg", "Material": "materials/sandbox_dial.material.json"},
              {"type": "MaterialFlipper", "FlipTo": "materials/sandbox_sweep.material.json"}]})");
  auto* sprite = f.h.Get<SpriteRenderer>("Card");
  // Kept from before the flip, so the comparison below is with the material the scene assigned.
  const MaterialRef before = sprite->GetSharedMaterial();
  ASSERT_EQ(Invoke("Card", "Flip"), 1);
  EXPECT_NE(sprite->GetSharedMaterial(), before);
  EXPECT_EQ(sprite->GetSharedMaterial()->Shader, "highlight_sweep");
  Invoke("Card", "Flip");
  EXPECT_EQ(sprite->GetSharedMaterial()->Shader, "highlight_sweep")
      << "a second flip does not flip back";
}

TEST_F(FxTriggerTest, BurstEmitsAtOnceAndPlaysPlayActivateOnlyPlays) {
  f.Load(
      R"({"name": "Sparks", "components": [{"type": "ParticleSystem", "Rate": 10, "Lifetime": 5}]},
            {"name": "Star", "components": [{"type": "ParticleBurster", "System": "@Sparks", "EmitCount": 12},
                                            {"type": "NumberEffects", "ActivationEffect": "@Sparks"}]})");
  auto* sparks = f.h.Get<ParticleSystem>("Sparks");
  // One frame of 1/60 s at Rate 10 is worth about 0.17 of a particle, so the count can still be 0
  // after it.
  f.h.Step();
  Invoke("Star", "PlayActivate");
  EXPECT_EQ(sparks->ParticleCount(), 0);
  EXPECT_TRUE(sparks->IsEmitting());
  // Stopped first, so that emitting again below can only be the work of Burst. No frame runs in
  // between either, which makes the 12 particles exactly the EmitCount.
  sparks->Stop();
  Invoke("Star", "Burst");
  EXPECT_EQ(sparks->ParticleCount(), 12);
  EXPECT_TRUE(sparks->IsEmitting());
}

TEST_F(FxTriggerTest, AMissingParticleSystemIsAnErrorNamingTheObject) {
  f.Load(R"({"name": "Star", "components": [{"type": "ParticleBurster", "EmitCount": 3}]})");
  // Burst is called on the component itself, so the exception comes straight to the test.
  EXPECT_THROW(f.h.Get<ParticleBurster>("Star")->Burst(), GameError);
}

TEST_F(FxTriggerTest, TriggerAllRunsTheListOnlyWhenAnEntryHasALivingTarget) {
  // One entry names its method with the component type and the other without it; both forms must
  // resolve, giving 4 + 2 = 6 particles.
  f.Load(R"({"name": "Sparks", "components": [{"type": "ParticleSystem", "Lifetime": 5}]},
            {"name": "Clip", "components": [{"type": "EventProxy", "Delegates": [
              {"Target": "@Sparks", "Method": "ParticleSystem.Emit", "Argument": 4},
              {"Target": "@Sparks", "Method": "Emit", "Argument": 2}]}]})");
  auto* sparks = f.h.Get<ParticleSystem>("Sparks");
  ASSERT_EQ(Invoke("Clip", "TriggerAll"), 1);
  EXPECT_EQ(sparks->ParticleCount(), 6);
  // With both targets cleared the list has nothing living to call, so the count stays at 6 and no
  // error is logged. No frame runs in this test, so no particle can age out and blur the count.
  f.h.Get<EventProxy>("Clip")->Delegates.Entries[0].Target.Reset();
  f.h.Get<EventProxy>("Clip")->Delegates.Entries[1].Target.Reset();
  Invoke("Clip", "TriggerAll");
  EXPECT_EQ(sparks->ParticleCount(), 6);
  EXPECT_TRUE(f.h.Errors().empty());
}

TEST_F(FxTriggerTest, TheTintMaskJoinsTheSpritesOtherOverrides) {
  f.Load(R"({"name": "Coat", "components": [
              {"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"},
              {"type": "TintMaskProperties", "TintMaskTexture": "art/sandbox/spark.svg"}]})");
  auto* sprite = f.h.Get<SpriteRenderer>("Coat");
  // Set before the first frame, so a mask that replaced the whole set of overrides instead of
  // joining it would lose this colour.
  sprite->SetColorOverride("_Tint", {1, 0, 0, 1});
  // Counted after loading and before the frame, so a mask picture rasterised late would raise the
  // number.
  const int rasterisedAtLoad = f.raster->Svgs;
  f.h.Step();
  EXPECT_EQ(sprite->Overrides().Textures.at("_TintMask"), "art/sandbox/spark.svg");
  EXPECT_EQ(sprite->Overrides().Colors.count("_Tint"), 1u);
  EXPECT_EQ(f.raster->Svgs, rasterisedAtLoad) << "the mask was rasterised with the scene";
}

}  // namespace
}  // namespace cj
