// SPDX-License-Identifier: MIT
#include "runtime/render/materials.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "render_test_support.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/render/material_property_block.hpp"
#include "runtime/render/render_queue.hpp"
#include "runtime/render/sprite_renderer.hpp"

namespace cj {
namespace {

// A data folder of its own, with the material files a test writes.
struct MaterialTest : ::testing::Test {
  RenderHarness r;
  std::filesystem::path root;
  MaterialTest() {
    // The test's name is part of the folder's name, so tests running at the same time in separate
    // processes don't write into or delete each other's files.
    root = std::filesystem::temp_directory_path() /
           ("cj_materials_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Both folders must exist before the copy and the write below, since neither copy_file nor
    // ofstream creates missing directories.
    std::filesystem::create_directories(root / "materials");
    std::filesystem::create_directories(root / "art");
    // Overwriting lets a run succeed in a folder that an interrupted run left behind; without the
    // option copy_file fails on an existing target.
    std::filesystem::copy_file(std::string(CJ_SOURCE_DIR) + "/assets/art/sandbox/star.svg",
                               root / "art/star.svg",
                               std::filesystem::copy_options::overwrite_existing);
    Write(
        "materials/dial.material.json",
        R"({"shader": "dial_highlight", "floats": {"_AngleInRad": 1.5}, "colors": {"_HighlightColor": "#ff800080"},
              "textures": {"_Mask": "art/star.svg"}})");
    r.h.Rt().Service<Assets>().SetRoot(root);
  }
  ~MaterialTest() override { std::filesystem::remove_all(root); }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and a
  // Load right after it reads the whole text.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  std::string TwoSprites(const std::string& material) {
    return R"({"objects": [
      {"name": "A", "components": [{"type": "SpriteRenderer", "Sprite": "art/star.svg", "Material": ")" +
           material + R"("}]},
      {"name": "B", "components": [{"type": "SpriteRenderer", "Sprite": "art/star.svg", "Material": ")" +
           material + R"("}]}]})";
  }
};

TEST_F(MaterialTest, AFileIsReadOnceAndSharedByEveryRendererThatNamesIt) {
  r.h.Load(TwoSprites("materials/dial.material.json"));
  auto* a = r.h.Get<SpriteRenderer>("A");
  auto* b = r.h.Get<SpriteRenderer>("B");
  ASSERT_TRUE(a->Material);
  // Compares the references, not the contents: two equal copies of the file would fail here.
  EXPECT_EQ(a->GetSharedMaterial(), b->GetSharedMaterial());
  const Material& m = *a->Material;
  EXPECT_EQ(m.Shader, "dial_highlight");
  EXPECT_FLOAT_EQ(m.GetFloat("_AngleInRad"), 1.5f);
  // The eight digits are red, green, blue, alpha: ff is 255 and gives 1, 80 is 128 and gives
  // 128/255, 00 gives 0, and the last 80 is the alpha.
  EXPECT_EQ(m.GetColor("_HighlightColor"), (Color{1, 128 / 255.0f, 0, 128 / 255.0f}));
  EXPECT_TRUE(m.HasProperty("_Mask"));
  // the material's picture was rasterised with it
  EXPECT_TRUE(r.h.Rt().Service<Textures>().Find("art/star.svg"));
}

TEST_F(MaterialTest, AnOwnInstanceLeavesTheSharedMaterialAlone) {
  r.h.Load(TwoSprites("materials/dial.material.json"));
  auto* a = r.h.Get<SpriteRenderer>("A");
  auto* b = r.h.Get<SpriteRenderer>("B");
  MaterialRef own = a->GetMaterial();
  EXPECT_EQ(a->GetMaterial(), own) << "the instance is made once";
  own->SetFloat("_AngleInRad", -1);
  EXPECT_FLOAT_EQ(b->GetSharedMaterial()->GetFloat("_AngleInRad"), 1.5f);
  // Once an own instance exists, A's shared material is that instance, so a later read through
  // either getter sees the -1, while B keeps the file's 1.5.
  EXPECT_EQ(a->GetSharedMaterial(), own);
  // a renderer without a material draws with the plain sprite material
  r.h.Load(
      R"({"objects": [{"name": "C", "components": [{"type": "SpriteRenderer", "Sprite": "art/star.svg"}]}]})");
  EXPECT_EQ(r.h.Get<SpriteRenderer>("C")->GetSharedMaterial()->Shader, "sprite");
}

TEST(MaterialValuesTest, AnOverrideWinsOverTheMaterialWhichWinsOverTheGlobalValue) {
  RenderHarness r;
  Materials& materials = r.h.Rt().Service<Materials>();
  Material m;
  MaterialPropertyBlock block;
  EXPECT_EQ(materials.FloatOf(m, nullptr, "_Phase"), 0.0f) << "nothing set";
  EXPECT_EQ(materials.ColorOf(m, &block, "_Tint").r, 1.0f) << "white";
  EXPECT_EQ(materials.TextureOf(m, &block, "_Mask"), nullptr);
  materials.SetGlobalFloat("_Phase", 1);
  materials.SetGlobalColor("_Tint", Color{0.5f, 0, 0, 1});
  EXPECT_EQ(materials.FloatOf(m, &block, "_Phase"), 1.0f);
  EXPECT_EQ(materials.ColorOf(m, &block, "_Tint").r, 0.5f);
  m.SetFloat("_Phase", 2);
  m.SetColor("_Tint", Color{0.25f, 0, 0, 1});
  m.SetTexture("_Mask", "art/a.svg");
  EXPECT_EQ(materials.FloatOf(m, &block, "_Phase"), 2.0f);
  EXPECT_EQ(materials.ColorOf(m, &block, "_Tint").r, 0.25f);
  EXPECT_EQ(*materials.TextureOf(m, &block, "_Mask"), "art/a.svg");
  block.SetFloat("_Phase", 3);
  block.Colors["_Tint"] = Color{0.125f, 0, 0, 1};
  block.Textures["_Mask"] = "art/b.svg";
  EXPECT_EQ(materials.FloatOf(m, &block, "_Phase"), 3.0f);
  EXPECT_EQ(materials.ColorOf(m, &block, "_Tint").r, 0.125f);
  EXPECT_EQ(*materials.TextureOf(m, &block, "_Mask"), "art/b.svg");
  EXPECT_EQ(materials.FloatOf(m, nullptr, "_Phase"), 2.0f) << "no block: the material's own";
}

TEST_F(MaterialTest, OverridesAreReadAndWrittenAsABlock) {
  r.h.Load(TwoSprites("materials/dial.material.json"));
  auto* a = r.h.Get<SpriteRenderer>("A");
  a->SetFloatOverride("_AngleInRad", 0.25f);
  MaterialPropertyBlock block;
  // The block is filled from the renderer before it is changed and set back, so the 0.25 written
  // earlier is still there beside the new texture.
  a->GetPropertyBlock(block);
  block.SetTexture("_TintMask", "art/star.svg");
  a->SetPropertyBlock(block);
  EXPECT_FLOAT_EQ(a->Overrides().GetFloat("_AngleInRad"), 0.25f);
  EXPECT_EQ(a->Overrides().Textures.at("_TintMask"), "art/star.svg");
  r.h.Step();
  const DrawList& list = r.h.Rt().Service<RenderQueue>().Build();
  ASSERT_EQ(list.Batches.size(), 2u);
  // A and B share picture and material and would make one batch; A's overrides split them. The
  // batch points at the renderer's own block instead of a copy, and a renderer with no overrides
  // gives null.
  EXPECT_EQ(list.Batches[0].Overrides, &a->Overrides());
  EXPECT_EQ(list.Batches[1].Overrides, nullptr);
  auto& materials = r.h.Rt().Service<Materials>();
  materials.SetGlobalFloat("_Phase", -1);
  EXPECT_FLOAT_EQ(materials.GetGlobalFloat("_Phase"), -1);
}

TEST_F(MaterialTest, AMissingFileIsOneErrorAndItsRenderersDrawNothing) {
  r.h.Load(TwoSprites("materials/none.material.json"));
  ASSERT_EQ(r.h.Errors().size(), 1u);
  // named where the path came from: the file, the object and the field
  EXPECT_EQ(r.h.Errors()[0],
            "inline.scene.json: A: SpriteRenderer.Material: Material: can't read "
            "materials/none.material.json");
  r.h.Step();
  EXPECT_EQ(r.h.Rt().Service<RenderQueue>().Build().Items, 0);
}

TEST_F(MaterialTest, AMalformedFileFailsTheLoadNamingIt) {
  // The colour case has the right length for #rrggbb, but each pair is "-1", which a lenient
  // number parser would take as signed. The shader case shows that shader names are held to the
  // same path rule as textures. The last message begins with the end of the file name, which pins
  // that no field path comes between it and "Material".
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"shader": "sprite", "glow": 1})", ": Material.glow: unknown field"},
      {R"({"floats": {"_Phase": "high"}})",
       ": Material.floats._Phase: expected a number, got a string"},
      {R"({"colors": {"_Tint": "#-1-1-1"}})",
       ": Material.colors._Tint: expected a colour \"#rrggbb\""},
      {R"({"textures": {"_MainTex": "../secret.svg"}})",
       ": Material.textures._MainTex: asset path leaves assets/: ../secret.svg"},
      {R"({"shader": "../../x"})", ": Material.shader: asset path leaves assets/: ../../x"},
      {R"([1, 2])", ".material.json: Material: expected an object, got an array"},
  };
  int i = 0;
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A new name for each case keeps a material read for an earlier case from standing in for this
    // one.
    std::string file = "materials/bad" + std::to_string(i++) + ".material.json";
    Write(file, c.text);
    try {
      r.h.Load(TwoSprites(file));
      // Reached only when Load did not throw; the failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
      std::string what = e.what();
      // The message leads from the scene to the object, the field and then the material file; A is
      // named because it comes first in the scene.
      EXPECT_NE(what.find("inline.scene.json: A: SpriteRenderer.Material: " + file),
                std::string::npos)
          << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
  EXPECT_EQ(r.h.Find("A"), nullptr) << "a failed scene never half-starts";
}

}  // namespace
}  // namespace cj
