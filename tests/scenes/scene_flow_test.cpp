// SPDX-License-Identifier: MIT
// The flow between the shipped scenes: a game button, the loading screen and "Loading", the
// game, the fade-in, and the way back to the welcome screen.
#include <gtest/gtest.h>

#include "runtime/ui/ui_alpha.hpp"
#include "runtime/ui/ui_texture.hpp"
#include "scene_harness.hpp"
#include "shell/loading_screen.hpp"
#include "shell/screen_fader.hpp"

namespace cj {
namespace {

// The scene loads of the trace since `from`, in order.
std::vector<std::string> LoadsSince(SceneHarness& s, size_t from) {
  std::vector<std::string> out;
  const auto& lines = s.H.TraceLines();
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i].rfind("trace scene load ", 0) == 0) out.push_back(lines[i].substr(17));
  return out;
}

UITexture* LoadingPicture(Runtime& runtime) {
  LoadingScreen* ls = LoadingScreen::Instance(runtime);
  return ls ? ls->GetObject().GetComponent<UITexture>() : nullptr;
}

TEST(SceneFlow, GameButtonGoesThroughLoadingAndWaitsHalfASecondOfFrames) {
  struct Case {
    const char* button;
    const char* destination;
    float dt;
    int updates;  // loading-screen updates from the request to the load of the destination
  } cases[] = {
      {"Main/PlayCuckoo", "GameCuckoo", 0.2f, 3},   // 0.5 - 0.2 - 0.2 - 0.2 <= 0
      {"Main/PlayCuckoo", "GameCuckoo", 0.25f, 2},  // exactly 0 counts
      {"Main/PlayTrains", "GameTrains", 0.25f, 2},
  };
  for (const Case& c : cases) {
    SceneHarness s;
    s.H.LoadScene("Welcome");
    s.H.Steps(60);
    Vec2 button = s.H.WorldToScreen(s.WorldOf(c.button));
    s.H.Input().FingerDown(1, button);
    s.H.Steps(2, c.dt);
    s.H.Input().FingerUp(1, button);
    size_t mark = s.H.TraceLines().size();
    s.H.Step(c.dt);  // the click; the loading screen counts this frame too, after the buttons
    EXPECT_EQ(LoadsSince(s, mark), std::vector<std::string>{"Loading"});
    ASSERT_NE(LoadingPicture(s.H.Rt()), nullptr);
    EXPECT_TRUE(LoadingPicture(s.H.Rt())->IsEnabled()) << "the picture shows while the game loads";
    int updates = 1;
    while (s.Current() != c.destination && updates < 10) {
      s.H.Step(c.dt);
      ++updates;
    }
    EXPECT_EQ(updates, c.updates) << c.destination << " at " << c.dt << " s frames";
    EXPECT_EQ(LoadsSince(s, mark), (std::vector<std::string>{"Loading", c.destination}));
    // the destination's own loading screen hides the picture and removes itself
    EXPECT_FALSE(LoadingPicture(s.H.Rt())->IsEnabled());
    s.H.Step();
    EXPECT_EQ(s.H.Rt().FindComponents<LoadingScreen>(true).size(), 1u);
    EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
  }
}

TEST(SceneFlow, EachSceneFadesInFromOpaque) {
  for (const char* name : {"Welcome", "GameCuckoo", "GameTrains"}) {
    SceneHarness s;
    s.H.LoadScene(name);
    auto* fader = s.H.Get<ScreenFader>("Fader");
    ASSERT_NE(fader, nullptr) << name;
    const float dt = 1.0f / 30;
    float expected = 1;
    int frames = 0;
    while (fader->IsStarting() && frames < 300) {
      s.H.Step(dt);
      ++frames;
      expected += (0 - expected) * (fader->fadeSpeed * dt);
      if (fader->IsStarting()) {
        EXPECT_NEAR(fader->Alpha(), expected, 1e-4f) << name << " frame " << frames;
      }
    }
    EXPECT_LT(frames, 300) << name;
    EXPECT_LE(expected, 0.05f) << "the cover goes off at the first frame at or below 0.05";
    EXPECT_GT(expected / (1 - fader->fadeSpeed * dt), 0.05f);
    EXPECT_EQ(fader->Alpha(), 0.0f);
    EXPECT_FALSE(s.H.Find("Fader")->GetComponent<UITexture>()->IsEnabled());
  }
}

TEST(SceneFlow, BackFromTheGamesLoadsTheWelcomeScreenDirectly) {
  struct Case {
    const char* scene;
    bool byKey;  // else the back button
  } cases[] = {
      {"GameCuckoo", true}, {"GameCuckoo", false}, {"GameTrains", true}, {"GameTrains", false}};
  for (const Case& c : cases) {
    SceneHarness s;
    s.H.LoadScene(c.scene);
    s.H.Steps(60);
    size_t mark = s.H.TraceLines().size();
    if (c.byKey) {
      s.H.Input().Key("Escape", true);
      s.H.Steps(3);
      s.H.Input().Key("Escape", false);
    } else {
      s.Tap(s.WorldOf("Back"));
    }
    EXPECT_EQ(s.Current(), "Welcome") << c.scene;
    EXPECT_EQ(LoadsSince(s, mark), std::vector<std::string>{"Welcome"}) << c.scene;
    s.H.Steps(60);
    EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
  }
}

}  // namespace
}  // namespace cj
