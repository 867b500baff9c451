// SPDX-License-Identifier: MIT
// The Sandbox scene drawn through GL on SDL's offscreen driver (Mesa's llvmpipe): each element
// shows where the scene puts it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "fx/fx_components.hpp"
#include "platform/headless/harness.hpp"
#include "platform/sdl/offscreen_view.hpp"
#include "platform/sdl/png_writer.hpp"
#include "runtime/anim/anim_components.hpp"
#include "runtime/render/particle_system.hpp"
#include "runtime/render/render_queue.hpp"
#include "runtime/ui/debug_overlay.hpp"
#include "runtime/ui/ui_components.hpp"
#include "support/keep_gl_loaded.hpp"

namespace cj {
namespace {

struct Rgb {
  int r, g, b;
};

struct SandboxShot {
  Harness h;
  std::unique_ptr<OffscreenView> view;
  std::string error;
  Image image;

  SandboxShot(int w, int h_) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    RegisterAnimComponents(h.Reg());
    RegisterUiComponents(h.Reg());
    RegisterFxComponents(h.Reg());
    view = OffscreenView::Open(h.Rt(), w, h_, error);
  }
  void Shoot(int frames, const std::string& file) {
    h.LoadScene("Sandbox");
    h.Steps(frames);
    view->View().Draw();
    image = view->View().Capture();
    std::string err;
    auto dir = std::filesystem::path(CJ_SOURCE_DIR) / "build";
    std::filesystem::create_directories(dir);
    PngWriter::Save(image, (dir / file).string(), err);
  }
  Rgb At(Vec2 world) const {
    Vec2 s = const_cast<Harness&>(h).WorldToScreen(world);
    int x = static_cast<int>(s.x), y = image.Height - 1 - static_cast<int>(s.y);
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2]};
  }
  // Pixels in a world rectangle that pass `test`.
  template <class F>
  int Count(Vec2 min, Vec2 max, F test) const {
    int n = 0;
    for (float y = min.y; y <= max.y; y += 0.05f)
      for (float x = min.x; x <= max.x; x += 0.05f) n += test(At({x, y})) ? 1 : 0;
    return n;
  }
};

bool Sky(Rgb c) {
  return c.r > 200 && c.g > 225 && c.b > 240 && c.b - c.r < 50;
}

TEST(SandboxScreenshotTest, EveryElementIsWhereTheSceneSaysAt1280x720) {
  SandboxShot shot(1280, 720);
  if (!shot.view) GTEST_SKIP() << "no GL context: " << shot.error;
  shot.Shoot(70, "sandbox_1280x720.png");
  ASSERT_EQ(shot.image.Width, 1280);
  EXPECT_TRUE(shot.h.Errors().empty()) << shot.h.Errors().front();

  // background at a corner of the design area
  EXPECT_TRUE(Sky(shot.At({-7.8f, 4.3f})));
  // the bird: its cream belly and orange body, left of the centre
  Rgb belly = shot.At({-5.3f, 0.2f});
  EXPECT_GT(belly.r, 230);
  EXPECT_LT(belly.b, 220);
  Rgb body = shot.At({-6.4f, 0.9f});
  EXPECT_GT(body.r, 200);
  EXPECT_LT(body.b, 120);
  // the dial: lit from 12 to 3 o'clock by the highlight shader, plain cream elsewhere
  Rgb lit = shot.At({0.9f, 0.7f});
  Rgb unlit = shot.At({-0.9f, -1.1f});
  EXPECT_GT(lit.r, 220);
  EXPECT_LT(lit.b, 140);
  EXPECT_GT(unlit.b, 200);
  EXPECT_GT(shot.At({0.9f, -1.1f}).b, 200) << "3 to 6 o'clock stays unlit";
  // the button: blue around its label
  Rgb button = shot.At({6.7f, 0.4f});
  EXPECT_GT(button.b, 200);
  EXPECT_LT(button.r, 120);
  // the texts: dark blue Latin letters on the top line, plum Cyrillic ones below
  auto dark = [](Rgb c) { return c.r < 90 && c.g < 110 && c.b < 140; };
  auto plum = [](Rgb c) { return c.r > 90 && c.r < 170 && c.g < 110 && c.b > 60 && c.b < 150; };
  EXPECT_GT(shot.Count({-3.5f, 3.6f}, {3.5f, 4.0f}, dark), 50);
  EXPECT_EQ(shot.Count({-3.5f, 2.8f}, {3.5f, 3.2f}, dark), 0);
  EXPECT_GT(shot.Count({-3.0f, 2.8f}, {3.0f, 3.2f}, plum), 50);
  // the line: orange at the middle of its first segment, sky just above it
  Rgb line = shot.At({-6, -3.6f});
  EXPECT_GT(line.r, 200);
  EXPECT_LT(line.b, 90);
  EXPECT_TRUE(Sky(shot.At({-6, -3.2f})));
  // the row of small stars between the texts and the dial
  for (float x : {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f}) EXPECT_GT(shot.At({x, 2.3f}).r, 200) << x;
  EXPECT_TRUE(Sky(shot.At({-1.8f, 2.3f})));
  // the fountain's pink sparks above the emitter, none far to its right
  auto pink = [](Rgb c) { return c.r > 200 && c.g < 215 && c.b > 150 && c.b < 235; };
  EXPECT_GT(shot.Count({-6.5f, -2.5f}, {-4.5f, -0.6f}, pink), 5);
  EXPECT_EQ(shot.Count({-2.5f, -2.5f}, {-1.5f, -0.6f}, pink), 0);
  // the balloon: pink where its tint mask covers it, on the very first frame drawn (a second
  // picture once took the first one's texture unit when both were uploaded in one frame)
  Rgb balloon = shot.At({-6.4f, 3.35f});
  EXPECT_GT(balloon.r, 200);
  EXPECT_LT(balloon.g, 170);
  EXPECT_GT(balloon.b, 120);
  // the animated star at its place, and the sparks its clip's event emitted
  Rgb star = shot.At({5.5f, -1.9f});
  EXPECT_GT(star.r, 200);
  EXPECT_LT(star.b, 100);
  EXPECT_GT(shot.h.Get<ParticleSystem>("Spinner")->ParticleCount(), 0);
}

TEST(SandboxScreenshotTest, A4By3WindowShowsTheDesignAreaWholeAndTheBackgroundPastIt) {
  SandboxShot shot(1024, 768);
  if (!shot.view) GTEST_SKIP() << "no GL context: " << shot.error;
  shot.Shoot(70, "sandbox_1024x768.png");
  ASSERT_EQ(shot.image.Height, 768);
  // 16 x 9 units at 64 px a unit leave 96 pixels above and below: the background, not black
  for (int y : {10, 90, 678, 760}) {
    const uint8_t* p = shot.image.At(512, y);
    EXPECT_TRUE(Sky({p[0], p[1], p[2]})) << "row " << y;
  }
  EXPECT_TRUE(Sky(shot.At({-7.8f, 4.3f})));
  Rgb lit = shot.At({0.9f, 0.7f});
  EXPECT_GT(lit.r, 220);
  EXPECT_LT(lit.b, 140);
}

TEST(SandboxScreenshotTest, SpritesThatShareAPictureAreOneDrawCall) {
  SandboxShot shot(640, 360);
  if (!shot.view) GTEST_SKIP() << "no GL context: " << shot.error;
  shot.Shoot(30, "sandbox_small.png");
  int calls = shot.view->View().DrawCalls();
  const DrawList& list = shot.h.Rt().Service<RenderQueue>().Last();
  EXPECT_EQ(calls, static_cast<int>(list.Batches.size()));
  // the row of five stars is one batch
  EXPECT_LE(calls, list.Items - 4);
  int starBatches = 0;
  for (auto& b : list.Batches)
    if (b.VertexCount == 30) ++starBatches;
  EXPECT_EQ(starBatches, 1);
  // each spark of a fountain frame is one quad of one batch
  EXPECT_GT(shot.h.Get<ParticleSystem>("Fountain")->ParticleCount(), 10);
}

TEST(SandboxScreenshotTest, TheDebugOverlayDrawsItsPanelsOverTheScene) {
  SandboxShot shot(1280, 720);
  if (!shot.view) GTEST_SKIP() << "no GL context: " << shot.error;
  shot.h.Rt().Service<DebugOverlay>().SetVisible(true);
  shot.Shoot(30, "sandbox_debug_overlay.png");
  EXPECT_TRUE(shot.h.Errors().empty()) << shot.h.Errors().front();
  auto at = [&](int x, int yFromTop) {
    const uint8_t* p = shot.image.At(x, yFromTop);
    return Rgb{p[0], p[1], p[2]};
  };
  auto panel = [](Rgb c) { return c.r < 60 && c.g < 60 && c.b < 60; };
  // the figures at the top left, the shapes' panel at the right edge, the sky between them
  EXPECT_TRUE(panel(at(200, 90)));
  EXPECT_TRUE(panel(at(1270, 130)));
  EXPECT_FALSE(panel(at(1270, 150)));
  EXPECT_TRUE(Sky(at(640, 200)));
  int light = 0;  // the figures' text
  for (int y = 35; y < 85; ++y)
    for (int x = 15; x < 200; ++x) light += at(x, y).r > 180;
  EXPECT_GT(light, 100);
}

}  // namespace
}  // namespace cj
