// SPDX-License-Identifier: MIT
#include "runtime/render/textures.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "render_test_support.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/render/render_queue.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/render/text_renderer.hpp"

namespace cj {
namespace {

namespace fs = std::filesystem;

// Both width and height must be usable, or the viewBox's last two numbers decide: a width of 100%
// or without quotes falls back to it. Attributes that merely end in width, such as stroke-width
// and data-width, must not be taken for it. A negative height without a viewBox gives no size at
// all.
TEST(TexturesTest, SvgSizeFromItsAttributesOrViewBox) {
  struct Case {
    const char* svg;
    std::optional<Vec2> size;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="150">)", Vec2{300, 150}},
      {R"(<svg width='40px' height='20.5px' viewBox="0 0 1 1">)", Vec2{40, 20.5f}},
      {R"(<?xml version="1.0"?><svg viewBox="0 0 64 32">)", Vec2{64, 32}},
      {R"(<svg viewBox="0,0,10,5" width="100%">)", Vec2{10, 5}},
      {"<svg stroke-width=\"5\" width = '30'\n height=\"12\">", Vec2{30, 12}},
      {R"(<svg data-width="7" width=9 height="4" viewBox="0 0 8 2">)", Vec2{8, 2}},
      {R"(<svg width="10" height="-2">)", std::nullopt},
      {"<html>not a picture</html>", std::nullopt},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.svg);
    auto got = Textures::SvgSize(c.svg);
    // Must stop the test on a mismatch, since the comparison below dereferences both optionals.
    ASSERT_EQ(got.has_value(), c.size.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.size);
    }
  }
}

// With alpha 128, 255 becomes 128 and 128 becomes 128 x 128 / 255 = 64.25, so 64. Alpha 0 clears
// the colour and alpha 255 leaves it alone. The second call must find Premultiplied set and do
// nothing, or the first pixel's red would drop again from 128 to 64.
TEST(TexturesTest, PremultiplyingRoundsToNearestAndHappensOnce) {
  Image img;
  img.Width = 3;
  img.Height = 1;
  img.Rgba = {255, 128, 0, 128, 200, 100, 50, 0, 10, 20, 30, 255};
  img.Premultiply();
  img.Premultiply();
  EXPECT_TRUE(img.Premultiplied);
  EXPECT_EQ(img.Rgba, (decltype(img.Rgba){128, 64, 0, 128, 0, 0, 0, 0, 10, 20, 30, 255}));
}

// A and B share a file and C has another, so three sprites need two pictures. B starts inactive to
// show that its picture is made at load too.
constexpr const char* kTwoSprites = R"({"objects": [
  {"name": "A", "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
  {"name": "B", "active": false, "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
  {"name": "C", "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/bird.svg", "Size": [3, 3]}]}]})";

// The count of two must hold through activation, frames, destruction and a second load; any later
// rise would mean work done in a frame or a cache miss.
TEST(TexturesTest, SpritesAreRasterisedWhenTheSceneLoadsAndSharedAfterwards) {
  RenderHarness r;
  r.h.Load(kTwoSprites);
  // one picture per file, also for the inactive object
  EXPECT_EQ(r.raster->Svgs, 2);
  auto* a = r.h.Get<SpriteRenderer>("A");
  EXPECT_EQ(a->DrawSize(), (Vec2{2, 2}));  // the SVG's 200 px at 100 px a unit
  // 2 units at the default camera (1280x720 for 16x9: 80 px a unit)
  EXPECT_EQ(a->GetTexture()->Width, 160);
  // Waking B, stepping and building a draw list are the moments at which a picture made too late
  // would show up in the count.
  r.h.Find("B")->SetActive(true);
  r.h.Steps(10);
  r.h.Rt().Service<RenderQueue>().Build();
  EXPECT_EQ(r.raster->Svgs, 2) << "nothing is rasterised in a frame";

  // a new scene with the same pictures takes them from the cache
  TextureRef before = a->GetTexture();
  for (const char* name : {"A", "B", "C"}) r.h.Rt().Destroy(r.h.Find(name));
  r.h.Step();
  r.h.Load(kTwoSprites);
  // Compares the texture references, not just sizes, so a fresh picture of equal width would not
  // pass.
  EXPECT_EQ(r.h.Get<SpriteRenderer>("A")->GetTexture(), before);
  EXPECT_EQ(r.raster->Svgs, 2);
}

// A needs 2 units x 80 = 160 pixels, and Big, at scale 3, needs 480. That makes two pictures, and
// A ends up with the 480 wide one because both sprites share one texture.
TEST(TexturesTest, ASpriteShownMuchLargerIsRasterisedAgainOnce) {
  RenderHarness r;
  r.h.Load(
      R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
    {"name": "Big", "scale": 3, "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]}]})");
  EXPECT_EQ(r.raster->Svgs, 2);
  EXPECT_EQ(r.h.Get<SpriteRenderer>("A")->GetTexture()->Width, 480);
}

// Doubling the window from 1280 x 720 to 2560 x 1440 doubles the density to 160 pixels a unit, so
// the 2 unit star goes from 160 to 320 pixels wide. The second Refit in a row must find nothing
// left to do.
TEST(TexturesTest, AWindowWithMorePixelsThanAskedForGetsSharperSpritesAndTexts) {
  RenderHarness r;
  r.h.Load(R"({"objects": [
    {"name": "A", "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
    {"name": "T", "components": [{"type": "TextRenderer", "Text": "abcd", "FontSize": 0.5}]}]})");
  auto& textures = r.h.Rt().Service<Textures>();
  textures.Refit();
  EXPECT_EQ(r.raster->Svgs, 1) << "same density: nothing to do";
  r.h.Rt().MainCamera().SetWindowSize(2560, 1440);
  textures.Refit();
  textures.Refit();
  EXPECT_EQ(r.raster->Svgs, 2);
  EXPECT_EQ(r.h.Get<SpriteRenderer>("A")->GetTexture()->Width, 320);
  // Refit has dealt with the sprite, while the text is made anew by the next Build. The count is
  // taken just before it so that only that one is measured.
  int texts = r.raster->Texts;
  r.h.Rt().Service<RenderQueue>().Build();
  EXPECT_EQ(r.raster->Texts, texts + 1);
  // More pixels must not make the text larger in the world: its height stays at the FontSize of
  // 0.5 units.
  EXPECT_EQ(r.h.Get<TextRenderer>("T")->DrawSize().y, 0.5f);
}

TEST(TexturesTest, AMissingPictureIsOneErrorAndDrawsNothing) {
  RenderHarness r;
  r.h.Load(R"({"objects": [
    {"name": "A", "components": [{"type": "SpriteRenderer", "Sprite": "art/nowhere.svg"}]},
    {"name": "B", "components": [{"type": "SpriteRenderer", "Sprite": "art/nowhere.svg"}]},
    {"name": "C", "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]}]})");
  ASSERT_EQ(r.h.Errors().size(), 1u);
  EXPECT_EQ(r.h.Errors()[0],
            "inline.scene.json: A: SpriteRenderer.Sprite: Sprite: can't read art/nowhere.svg");
  r.h.Steps(2);
  const DrawList& list = r.h.Rt().Service<RenderQueue>().Build();
  EXPECT_EQ(list.Items, 1);  // only C
  EXPECT_EQ(r.h.Get<SpriteRenderer>("A")->DrawSize(), (Vec2{0, 0}));
}

// A file cut short would rasterise to nothing and say nothing.
TEST(TexturesTest, AnSvgCutShortIsOneErrorAndAVisiblePlaceholder) {
  // A root that closes itself counts as whole just like one with an end tag; a text that stops
  // inside a tag does not.
  EXPECT_FALSE(Textures::IsCutShort(R"(<svg width="2" height="2"><rect/></svg>)"));
  EXPECT_FALSE(Textures::IsCutShort(R"(<svg width="2" height="2"/>)"));
  EXPECT_TRUE(Textures::IsCutShort(R"(<svg width="2" height="2"><rect width="1" height)"));
  EXPECT_TRUE(Textures::IsCutShort(R"(<svg width="2")"));

  RenderHarness r;
  r.h.Load(
      R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]}]})");
  // The star has to be read before SetRoot, which makes later asset paths resolve in the temporary
  // directory.
  std::string star = *r.h.Rt().Service<Assets>().ReadText("art/sandbox/star.svg");
  // The process id keeps test processes running at the same time out of each other's directories.
  fs::path dir = fs::temp_directory_path() / ("cj_cut_svg_" + std::to_string(::getpid()));
  fs::create_directories(dir / "art");
  // Half the text still holds the root tag, so the size is known although the end is gone. The
  // unnamed stream is destroyed at the end of the statement, which writes the file out before the
  // scene loads it.
  std::ofstream(dir / "art/cut.svg") << star.substr(0, star.size() / 2);
  r.h.Rt().Service<Assets>().SetRoot(dir);
  r.h.Load(
      R"({"objects": [{"name": "B", "components": [{"type": "SpriteRenderer", "Sprite": "art/cut.svg"}]}]})");
  EXPECT_EQ(r.h.Errors(),
            (std::vector<std::string>{
                "Sprite: art/cut.svg is cut short (no closing </svg>): drawn as a placeholder"}));
  r.h.Steps(2);
  EXPECT_TRUE(r.h.Get<SpriteRenderer>("B")->GetTexture()->Drawable());
  EXPECT_EQ(r.h.Get<SpriteRenderer>("B")->DrawSize(), r.h.Get<SpriteRenderer>("A")->DrawSize())
      << "the picture's own size";
  // A from the first scene is still there, so the list holds it and B's placeholder.
  EXPECT_EQ(r.h.Rt().Service<RenderQueue>().Build().Items, 2);
  fs::remove_all(dir);
}

// A picture that would crash or hold the rasteriser never reaches it: one error line names it,
// and the placeholder is drawn in its place at the size it claims (or a small one).
TEST(TexturesTest, AnSvgTheRasteriserCantTakeIsOneErrorAndThePlaceholder) {
  class Recording : public BlankRasterizer {
   public:
    std::vector<std::string> Given;
    std::optional<Image> RasterizeSvg(const std::string& svg, int w, int h) override {
      Given.push_back(svg);
      return BlankRasterizer::RasterizeSvg(svg, w, h);
    }
  };
  RenderHarness r;
  auto recording = std::make_shared<Recording>();
  r.h.Rt().Service<Textures>().SetRasterizer(recording);
  fs::path dir = fs::temp_directory_path() / ("cj_bad_svg_" + std::to_string(::getpid()));
  fs::create_directories(dir / "art");
  std::ofstream(dir / "art/gradient.svg")
      << R"(<svg width="200" height="100"><linearGradient y2="1e999%"/></svg>)";
  std::ofstream(dir / "art/nan.svg") << R"(<svg width="200" height="NaN"></svg>)";
  {  // within every cap, but each of its shapes as large as the picture: seconds to rasterise
    std::ofstream slow(dir / "art/slow.svg");
    slow << R"(<svg width="2048" height="1024">)";
    for (int i = 0; i < 200; ++i) slow << R"(<rect width="2048" height="1024" fill="#f00"/>)";
    slow << "</svg>";
  }
  r.h.Rt().Service<Assets>().SetRoot(dir);
  r.h.Load(R"({"objects": [
    {"name": "A", "components": [{"type": "SpriteRenderer", "Sprite": "art/gradient.svg"}]},
    {"name": "B", "components": [{"type": "SpriteRenderer", "Sprite": "art/nan.svg"}]},
    {"name": "C", "components": [{"type": "SpriteRenderer", "Sprite": "art/nan.svg"}]},
    {"name": "D", "components": [{"type": "SpriteRenderer", "Sprite": "art/slow.svg"}]}]})");
  EXPECT_EQ(r.h.Errors(),
            (std::vector<std::string>{
                "Sprite: art/gradient.svg: y2=\"1e999%\" holds a number beyond 100000: drawn as a "
                "placeholder",
                "Sprite: art/nan.svg: height=\"NaN\" holds a number beyond 100000: drawn as a "
                "placeholder",
                "Sprite: art/slow.svg: drawing it would take as long as filling a 2048x2048 "
                "picture 104 times (at most 32): drawn as a placeholder"}));
  r.h.Steps(2);
  ASSERT_EQ(recording->Given.size(), 3u);
  for (const std::string& svg : recording->Given)
    EXPECT_NE(svg.find("#ff00ff"), std::string::npos) << "the placeholder, not the file";
  EXPECT_EQ(r.h.Get<SpriteRenderer>("A")->DrawSize(), (Vec2{2, 1})) << "the size it claims";
  EXPECT_EQ(r.h.Get<SpriteRenderer>("B")->DrawSize(), (Vec2{0.64f, 0.64f}));
  EXPECT_EQ(r.h.Get<SpriteRenderer>("D")->DrawSize(), (Vec2{20.48f, 10.24f}));
  EXPECT_EQ(r.h.Rt().Service<RenderQueue>().Build().Items, 4);
  fs::remove_all(dir);
}

// Layout must work without pixels: the 2 x 2 units come from the SVG's text, while the texture has
// nothing to draw and adds no vertices.
TEST(TexturesTest, WithoutARasterizerSizesAreKnownButNothingIsDrawn) {
  RenderHarness r(false);
  r.h.Load(kTwoSprites);
  auto* a = r.h.Get<SpriteRenderer>("A");
  EXPECT_EQ(a->DrawSize(), (Vec2{2, 2}));
  EXPECT_FALSE(a->GetTexture()->Drawable());
  EXPECT_EQ(r.h.Rt().Service<RenderQueue>().Build().Vertices.size(), 0u);
}

// Rasterises on any thread; the cuckoo (bird.svg) can't be rasterised, and small pictures come
// late, so that a sprite's first, smaller picture finishes after its larger one.
class ThreadedRasterizer : public BlankRasterizer {
 public:
  // Atomic because several workers may raise it at once. The inherited Svgs is a plain int and is
  // left untouched here.
  std::atomic<int> ConcurrentSvgs = 0;
  bool RasterizesSvgConcurrently() const override { return true; }
  std::optional<Image> RasterizeSvg(const std::string& svg, int w, int h) override {
    ++ConcurrentSvgs;
    // The star is asked for at 160 and at 480 pixels. Only the first is under 200 and sleeps, so
    // it tends to arrive last and would overwrite the larger one if results were simply taken in
    // order of arrival.
    if (w < 200) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (svg.find("cuckoo") != std::string::npos) return std::nullopt;
    Image img;
    img.Width = w;
    img.Height = h;
    img.Rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    return img;
  }
};

// Four sprites need three jobs: the star at two sizes and the bird once for both of its sprites.
// Build must wait for the jobs, since the checks after it read finished pixels and the error of
// the failed bird.
TEST(TexturesTest, OnWorkerThreadsTheSpritesAreReadyWhenTheFrameIsDrawn) {
  // RenderHarness would install the blank rasterizer, so the harness is put together by hand. The
  // rasterizer must be set before the load, which already asks for pictures.
  Harness h;
  RegisterRenderComponents(h.Reg());
  auto raster = std::make_shared<ThreadedRasterizer>();
  auto& textures = h.Rt().Service<Textures>();
  textures.SetRasterizer(raster);
  h.Load(R"({"objects": [
    {"name": "A", "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
    {"name": "Big", "scale": 3, "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
    {"name": "Bird", "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/bird.svg"}]},
    {"name": "Bird2", "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/bird.svg"}]}]})");
  auto* a = h.Get<SpriteRenderer>("A");
  // sizes are known at once, pixels come with the first draw
  EXPECT_EQ(a->DrawSize(), (Vec2{2, 2}));
  // The three requests are counted at load, before any draw list is built.
  EXPECT_EQ(textures.RasterizeCount(), 3);
  const DrawList& list = h.Rt().Service<RenderQueue>().Build();
  EXPECT_EQ(raster->ConcurrentSvgs, 3);
  EXPECT_EQ(a->GetTexture()->Width, 480) << "the larger picture stays";
  EXPECT_TRUE(a->GetTexture()->Pixels.Premultiplied);
  // Only the two stars are drawn; both birds share the texture that failed.
  EXPECT_EQ(list.Items, 2);
  ASSERT_EQ(h.Errors().size(), 1u);
  EXPECT_EQ(h.Errors()[0], "Sprite: can't rasterise art/sandbox/bird.svg");
  EXPECT_FALSE(h.Get<SpriteRenderer>("Bird2")->GetTexture()->Valid);

  // a sprite set during play is drawn in the same frame
  h.Get<SpriteRenderer>("Bird")->SetSprite(AssetPath{"art/sandbox/spark.svg"});
  // The spark is asked for after the last Build, so this one has to wait for it as well; it is the
  // fourth job.
  h.Rt().Service<RenderQueue>().Build();
  EXPECT_TRUE(h.Get<SpriteRenderer>("Bird")->GetTexture()->Drawable());
  EXPECT_EQ(raster->ConcurrentSvgs, 4);
}

}  // namespace
}  // namespace cj
