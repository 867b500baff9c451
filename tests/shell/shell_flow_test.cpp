// SPDX-License-Identifier: MIT
// The welcome screen's language, the loading screen's wait and the fader's fade.
#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/ui/localization.hpp"
#include "runtime/ui/ui_alpha.hpp"
#include "runtime/ui/ui_button.hpp"
#include "runtime/ui/ui_texture.hpp"
#include "shell/loading_screen.hpp"
#include "shell/screen_fader.hpp"
#include "shell/shell_components.hpp"
#include "shell/welcome_screen.hpp"

namespace cj {
namespace {

// Runs the shell components against hand-made scenes and a small language table. Scene changes go
// through a builder that notes each requested name in `loads`, so the loading screen and the fader
// can be judged by which scene they ask for and after how many frames. The language tests load a
// welcome scene through LoadWelcome and read the result from the Localization service, the
// preferences and the log. Within a test, one Harness keeps its state, so loops over cases clear
// what the previous case left.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellComponents(h.Reg());
    // "Button" is in the table as a language so that the name left over in the last step of the
    // flag tap test is a known one.
    h.Rt().Service<Localization>().LoadFromText(
        R"({"EnglishUS": {"hello": "Hello"}, "French": {"hello": "Bonjour"}, "German": {"hello": "Hallo"},
            "Spanish": {"hello": "Hola"}, "Button": {"hello": "Button"}})");
    // scenes are made by name: every scene is empty but for what a test puts in `scenes`
    h.Rt().SetSceneBuilder([this](Runtime& rt, const std::string& name) {
      // The name is noted before anything is built, so a scene without an entry in `scenes` still
      // counts as loaded.
      loads.push_back(name);
      if (scenes.count(name)) h.Load(scenes[name], name);
      (void)rt;
    });
  }

  // The fourth flag repeats the system language French but gives Spanish, which makes the order of
  // the entries matter at a first start. The fifth button has no entry in LanguageButtons; it
  // exists only to be tapped. Each button calls the same OnLanguageClick without an argument.
  void LoadWelcome() {
    h.Load(R"({"objects": [
      {"name": "Flags", "children": [
        {"name": "EnglishUSButton", "components": [{"type": "UIButton", "HitSize": [1, 1], "OnClick": [{"Target": "@Welcome", "Method": "OnLanguageClick"}]}]},
        {"name": "FrenchButton", "components": [{"type": "UIButton", "HitSize": [1, 1], "OnClick": [{"Target": "@Welcome", "Method": "OnLanguageClick"}]}]},
        {"name": "GermanButton", "components": [{"type": "UIButton", "HitSize": [1, 1], "OnClick": [{"Target": "@Welcome", "Method": "OnLanguageClick"}]}]},
        {"name": "CanadaFrenchButton", "components": [{"type": "UIButton", "HitSize": [1, 1], "OnClick": [{"Target": "@Welcome", "Method": "OnLanguageClick"}]}]},
        {"name": "BuButtontton", "components": [{"type": "UIButton", "HitSize": [1, 1], "OnClick": [{"Target": "@Welcome", "Method": "OnLanguageClick"}]}]}]},
      {"name": "Welcome", "components": [{"type": "WelcomeScreen", "LanguageButtons": [
        {"Button": "@Flags/EnglishUSButton", "Language": "EnglishUS", "SystemLanguage": "English"},
        {"Button": "@Flags/FrenchButton", "Language": "French", "SystemLanguage": "French"},
        {"Button": "@Flags/GermanButton", "Language": "German", "SystemLanguage": "German"},
        {"Button": "@Flags/CanadaFrenchButton", "Language": "Spanish", "SystemLanguage": "French"}]}]}]})",
           "Welcome");
  }
  std::string Language() { return h.Rt().Service<Localization>().CurrentLanguage(); }

  Harness h;
  std::vector<std::string> loads;
  std::map<std::string, std::string> scenes;
};

TEST_F(ShellTest, FirstStartTakesTheEarlierFlagOfTheDeviceLanguage) {
  struct Case {
    SystemLanguage device;
    const char* stored;  // null: nothing stored
    const char* expected;
  } cases[] = {
      {SystemLanguage::French, nullptr, "French"},       // second and fourth flag: the second wins
      {SystemLanguage::Japanese, nullptr, "EnglishUS"},  // no flag for it
      {SystemLanguage::French, "Spanish", "Spanish"},    // a stored choice is used unchanged
      {SystemLanguage::German, "Klingon", "German"},  // a name the table doesn't know: first start
  };
  for (auto& c : cases) {
    // The preferences outlive the case before, so its stored name has to go first.
    h.Rt().Prefs().DeleteKey("Language");
    if (c.stored) h.Rt().Prefs().SetString("Language", c.stored);
    h.Rt().Device().OverrideLanguage(c.device);
    // Without this the log checks below could be met by messages of an earlier case.
    h.Log().ClearCaptured();
    LoadWelcome();
    // No frame has been stepped yet: the language is chosen while the scene loads.
    EXPECT_EQ(Language(), c.expected);
    // The log gives the stored name as it was read, so "Klingon" appears here although it is then
    // passed over.
    EXPECT_TRUE(
        h.LogContains(std::string("Language in prefs is ") + (c.stored ? c.stored : "Unknown")));
    EXPECT_TRUE(h.LogContains(std::string("Setting language to ") + c.expected));
    EXPECT_EQ(h.Rt().Prefs().GetString("Language", "Unknown"), c.stored ? c.stored : "Unknown")
        << "the preference is written only by a flag tap";
    // Both roots are removed and a frame is run before the next case loads objects with the same
    // names.
    for (auto* r : std::vector<Object*>{h.Find("Flags"), h.Find("Welcome")}) h.Rt().Destroy(r);
    h.Step();
  }
}

TEST_F(ShellTest, FlagTapSetsLanguageRaisesEventTriggersCuckooAndStores) {
  LoadWelcome();
  int raised = 0;
  WelcomeScreen::OnLanguageChanged.Add([&] { ++raised; });
  h.Step();
  h.Get<UIButton>("Flags/GermanButton")->Click();
  EXPECT_EQ(Language(), "German");
  // Checked straight after Click, so the event is raised inside the tap and not on a later frame.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(h.Rt().Prefs().GetString("Language"), "German");
  // "Button" is removed wherever it stands; an unknown remainder leaves the language as it was
  h.Get<UIButton>("Flags/CanadaFrenchButton")->Click();
  // The name of the button decides, not its entry in LanguageButtons: "CanadaFrenchButton" leaves
  // "CanadaFrench", which the table lacks, and the Spanish of its entry is not used.
  EXPECT_EQ(Language(), "German");
  EXPECT_EQ(h.Rt().Prefs().GetString("Language"), "German");
  // in one pass: what the removal joins up stays
  h.Get<UIButton>("Flags/BuButtontton")->Click();
  // "BuButtontton" loses the "Button" in its middle, and "Bu" and "tton" join into a new "Button".
  // A second pass would leave an empty name.
  EXPECT_EQ(Language(), "Button");
}

TEST_F(ShellTest, LoadingScreenWaitsHalfASecondOfFrames) {
  struct Case {
    float dt;
    int framesUntilDestination;
  } cases[] = {{0.2f, 3}, {0.25f, 2}};
  for (auto& c : cases) {
    loads.clear();
    h.Rt().ChangeScene("First");
    h.Load(R"({"objects": [{"name": "Loader", "components": [{"type": "LoadingScreen"}]}]})",
           "First");
    h.Step(c.dt);
    LoadingScreen::LoadLevel(h.Rt(), "GameCuckoo");
    h.Step(c.dt);  // the frame of the request loads "Loading" at its end
    ASSERT_EQ(loads.back(), "Loading");
    int frames = 0;
    while (loads.back() != "GameCuckoo" && frames < 10) {
      h.Step(c.dt);
      ++frames;
    }
    // the loading screen's own update of the request frame counts too
    EXPECT_EQ(frames + 1, c.framesUntilDestination) << "dt " << c.dt;
    EXPECT_NE(h.Find("Loader"), nullptr) << "the loading screen survives scene changes";
    h.Rt().Destroy(h.Find("Loader"));
    h.Step(c.dt);
  }
}

TEST_F(ShellTest, SecondLoadingScreenRemovesItselfAndHidesThePicture) {
  h.Load(R"({"objects": [{"name": "A", "components": [{"type": "LoadingScreen"}]}]})");
  LoadingScreen::LoadLevel(h.Rt(), "X");
  auto* image = h.Find("A")->GetComponent<UITexture>();
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->IsEnabled());
  h.Load(R"({"objects": [{"name": "B", "components": [{"type": "LoadingScreen"}]}]})");
  EXPECT_FALSE(image->IsEnabled());
  h.Step();
  EXPECT_EQ(h.Find("B"), nullptr);
  EXPECT_EQ(LoadingScreen::Instance(h.Rt()), h.Get<LoadingScreen>("A"));
}

TEST_F(ShellTest, FaderFadesInExponentiallyAndEndSceneLoadsTheFirstScene) {
  // EndScene is given no scene name; the first entry here is the one it must load.
  h.Rt().Scenes().SetSceneList({"Welcome", "GameCuckoo"});
  h.Load(
      R"({"objects": [{"name": "Fader", "components": [{"type": "UITexture"}, {"type": "UIAlpha", "Alpha": 1},
    {"type": "ScreenFader", "fadeSpeed": 1.5}]}]})");
  auto* fader = h.Get<ScreenFader>("Fader");
  // The step is 1.5 * 1/30 = 0.05 of the alpha that is left, so each frame multiplies it by 0.95:
  // first 0.95, then 0.9025.
  h.Step(1.0f / 30);
  EXPECT_NEAR(fader->Alpha(), 0.95f, 1e-5f);
  h.Step(1.0f / 30);
  EXPECT_NEAR(fader->Alpha(), 0.9025f, 1e-5f);
  // Starts at 2 for the two frames already stepped above.
  int frames = 2;
  while (fader->IsStarting() && frames < 200) {
    h.Step(1.0f / 30);
    ++frames;
  }
  // Multiplying alone would never reach zero; once the alpha is at or below 0.05 it is set to
  // exactly 0 and the picture is switched off.
  EXPECT_EQ(fader->Alpha(), 0.0f);
  EXPECT_FALSE(h.Find("Fader")->GetComponent<UITexture>()->IsEnabled());
  // 0.95^n <= 0.05 first at n = 59
  EXPECT_EQ(frames, 59);

  loads.clear();
  int endFrames = 0;
  while (loads.empty() && endFrames < 200) {
    // Called again before each frame; the picture that the finished fade switched off must be on
    // as soon as the call returns.
    fader->EndScene();
    ASSERT_TRUE(h.Find("Fader")->GetComponent<UITexture>()->IsEnabled());
    h.Step(1.0f / 30);
    ++endFrames;
  }
  // Exactly one load is expected, so the fade out must not request the scene twice.
  EXPECT_EQ(loads, (std::vector<std::string>{"Welcome"}));
}

TEST_F(ShellTest, LongFrameEndsTheFadeAtOnce) {
  h.Load(
      R"({"objects": [{"name": "Fader", "components": [{"type": "UITexture"}, {"type": "UIAlpha", "Alpha": 1},
    {"type": "ScreenFader"}]}]})");
  // A single frame of a whole second must finish the fade, at the default speed since the scene
  // gives none.
  h.Step(1.0f);
  EXPECT_FALSE(h.Get<ScreenFader>("Fader")->IsStarting());
}

}  // namespace
}  // namespace cj
