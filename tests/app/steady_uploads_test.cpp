// SPDX-License-Identifier: MIT
// The shipped scenes drawn through GL on SDL's offscreen driver: the first frame uploads every
// picture the scene's loading made, shown or hidden, and the frames of play after it upload none
// (an upload the first time a sprite shows is a stall of several milliseconds).
#include <gtest/gtest.h>

#include <string>

#include "runtime/render/materials.hpp"
#include "support/keep_gl_loaded.hpp"
#include "support/shipped_scene_view.hpp"

namespace cj {
namespace {

// The scene loaded and its first frame drawn.
void ShowFirstFrame(ShippedSceneView& s, const char* scene) {
  s.h.LoadScene(scene);
  s.h.Step();
  s.view->View().Draw();
}

TEST(SteadyUploadsTest, OnlyTheFirstFrameOfAScenePutsPicturesOnTheGpu) {
  for (const char* scene : {"Welcome", "GameCuckoo", "GameTrains"}) {
    ShippedSceneView s(1280, 720);
    if (!s.view) GTEST_SKIP() << "no GL context: " << s.error;
    Harness& h = s.h;
    GameView& game = s.view->View();
    ShowFirstFrame(s, scene);
    EXPECT_GT(game.UploadsLastFrame(), 0) << scene;
    // long enough for what shows only later: fades, the hour's numbers, the trains' arrivals
    int uploads = 0;
    for (int frame = 0; frame < 240; ++frame) {
      h.Step();
      game.Draw();
      uploads += game.UploadsLastFrame();
    }
    EXPECT_EQ(uploads, 0) << scene;
    EXPECT_TRUE(h.Errors().empty()) << scene << ": " << h.Errors().front();
  }
}

// A shader is built with the first frame that may draw with it (building one stalls a frame), and
// only if a material loaded names it: each costs llvmpipe memory for the rest of the run.
TEST(SteadyUploadsTest, TheFirstFrameBuildsTheShadersOfTheScenesMaterialsAndNoneAfterIt) {
  for (const char* scene : {"Welcome", "GameCuckoo", "GameTrains"}) {
    ShippedSceneView s(1280, 720);
    if (!s.view) GTEST_SKIP() << "no GL context: " << s.error;
    Harness& h = s.h;
    GameView& game = s.view->View();
    ShowFirstFrame(s, scene);
    const size_t built = game.Renderer().ShaderCount();
    EXPECT_EQ(built, h.Rt().Service<Materials>().ShaderNames().size()) << scene;
    for (int frame = 0; frame < 240; ++frame) {
      h.Step();
      game.Draw();
    }
    EXPECT_EQ(game.Renderer().ShaderCount(), built) << scene;
    EXPECT_TRUE(h.Errors().empty()) << scene << ": " << h.Errors().front();
  }
}

}  // namespace
}  // namespace cj
