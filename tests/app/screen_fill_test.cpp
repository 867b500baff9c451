// Every screen shape is filled: the shipped scenes drawn through GL on SDL's offscreen driver at
// 4:3, 16:10, 16:9, 19.5:9 and 21:9 show no black bar along any edge of the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game_components.hpp"
#include "platform/headless/harness.hpp"
#include "platform/sdl/offscreen_view.hpp"
#include "runtime/data/assets.hpp"
#include "support/keep_gl_loaded.hpp"

namespace cj {
namespace {

struct Shape {
  int w, h;
};

class ScreenFillTest : public ::testing::TestWithParam<Shape> {};

// Pixels along the window's four edges (a band 3 pixels deep) that are black.
int BlackEdgePixels(const Image& img) {
  int black = 0;
  auto test = [&](int x, int y) {
    const uint8_t* p = img.At(x, y);
    black += p[0] + p[1] + p[2] < 24;
  };
  for (int d = 0; d < 3; ++d) {
    for (int x = 0; x < img.Width; x += 4) test(x, d), test(x, img.Height - 1 - d);
    for (int y = 0; y < img.Height; y += 4) test(d, y), test(img.Width - 1 - d, y);
  }
  return black;
}

TEST_P(ScreenFillTest, NoSceneShowsABlackBar) {
  const Shape shape = GetParam();
  for (const char* scene : {"Welcome", "Loading", "GameCuckoo", "GameTrains"}) {
    Harness h;
    RegisterGameComponents(h.Reg());
    h.Rt().Service<Assets>().SetRoot(Assets::DefaultRoot());
    std::string error;
    auto view = OffscreenView::Open(h.Rt(), shape.w, shape.h, error);
    if (!view) GTEST_SKIP() << "no GL context: " << error;
    h.LoadScene(scene);
    h.Steps(90);  // past the fade-in
    view->View().Draw();
    const Image img = view->View().Capture();
    ASSERT_EQ(img.Width, shape.w);
    EXPECT_EQ(BlackEdgePixels(img), 0) << scene << " at " << shape.w << "x" << shape.h;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFillTest,
                         ::testing::Values(Shape{1024, 768}, Shape{1280, 800}, Shape{1280, 720},
                                           Shape{2340, 1080}, Shape{2560, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace cj
