// SPDX-License-Identifier: MIT
// Every screen shape is filled: the shipped scenes drawn through GL on SDL's offscreen driver at
// 4:3, 16:10, 16:9, 19.5:9 and 21:9 show no black bar along any edge of the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/keep_gl_loaded.hpp"
#include "support/shipped_scene_view.hpp"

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
    ShippedSceneView s(shape.w, shape.h);
    if (!s.view) GTEST_SKIP() << "no GL context: " << s.error;
    Harness& h = s.h;
    auto& view = s.view;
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
