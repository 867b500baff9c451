// SPDX-License-Identifier: MIT
// The welcome screen as shipped: the language at a first start, the flags, the panels and the
// back key, played through touches and keys.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime/anim/animator.hpp"
#include "runtime/audio/audio_source.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/render/particle_system.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/localization.hpp"
#include "scene_harness.hpp"
#include "shell/activator.hpp"
#include "shell/ui_window.hpp"
#include "shell/welcome_screen.hpp"

namespace cj {
namespace {

class WelcomeTest : public ::testing::Test {
 protected:
  std::string Language() { return s.H.Rt().Service<Localization>().CurrentLanguage(); }
  UIWindow& Window() { return *s.H.Get<UIWindow>("Window"); }
  // Taps the button at `path` once the panels have settled.
  void TapButton(const std::string& path) { s.Tap(s.WorldOf(path)); }
  // Holds the "For parents" button for `seconds` (three open the door), then lets go.
  void HoldParentsButton(float seconds = 3.0f) {
    const Vec2 at = s.H.WorldToScreen(s.WorldOf("Main/ParentsButton"));
    s.H.Input().FingerDown(9, at);
    s.H.Steps(static_cast<int>(seconds * 60) + 1);
    s.H.Input().FingerUp(9, at);
    s.H.Step();
  }

  SceneHarness s;
};

TEST_F(WelcomeTest, FirstStartTakesTheDeviceLanguageAndEarlierFlagsWin) {
  // the shipped flag list, with one more entry that gives the device's French to the German
  // flag, put after the French flag or before it
  struct Case {
    SystemLanguage device;
    const char* stored;  // null: nothing stored
    int extraAt;         // -1: the scene as it is; else where the extra entry goes
    const char* expected;
  } cases[] = {
      {SystemLanguage::French, nullptr, -1, "French"},
      {SystemLanguage::Polish, nullptr, -1, "Polish"},
      {SystemLanguage::Japanese, nullptr, -1, "EnglishUS"},  // no flag for it
      {SystemLanguage::French, nullptr, 8, "French"},        // French is the earlier entry
      {SystemLanguage::French, nullptr, 0, "German"},        // the extra entry is the earlier one
      {SystemLanguage::German, "Italian", -1, "Italian"},    // a stored choice wins
      {SystemLanguage::Russian, "Klingon", -1, "Russian"},   // a damaged choice counts as none
  };
  const Json real = s.H.Rt().Service<Assets>().JsonFile("scenes/Welcome.scene.json");
  for (const Case& c : cases) {
    SceneHarness fresh;
    Json doc = real;
    if (c.extraAt >= 0) {
      for (Json& o : doc["objects"])
        if (o["name"] == "Welcome") {
          Json& entries = o["components"][0]["LanguageButtons"];
          entries.insert(entries.begin() + c.extraAt, Json{{"Button", "@Main/Flags/GermanButton"},
                                                           {"Language", "German"},
                                                           {"SystemLanguage", "French"}});
        }
    }
    if (c.stored) fresh.H.Rt().Prefs().SetString("Language", c.stored);
    fresh.H.Rt().Device().OverrideLanguage(c.device);
    fresh.H.Loader().BuildSceneJson(doc, "scenes/Welcome.scene.json");
    fresh.H.Steps(30);
    EXPECT_EQ(fresh.H.Rt().Service<Localization>().CurrentLanguage(), c.expected)
        << SystemLanguageName(c.device);
    EXPECT_TRUE(fresh.H.LogContains(std::string("Language in prefs is ") +
                                    (c.stored ? c.stored : "Unknown")));
    EXPECT_TRUE(fresh.H.LogContains(std::string("Setting language to ") + c.expected));
    EXPECT_EQ(fresh.H.Rt().Prefs().GetString("Language", "Unknown"),
              c.stored ? c.stored : "Unknown")
        << "only a flag tap stores the language";
    // the cuckoo's speech bubble shows the flag of the language
    auto* bubble = fresh.H.Get<SpriteRenderer>("Main/Bubble/Flag");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->SpriteName(), std::string("flag_") + c.expected);
    EXPECT_TRUE(fresh.H.Errors().empty()) << fresh.H.Errors().front();
  }
}

TEST_F(WelcomeTest, FlagTapSetsTheLanguageRaisesTheEventTriggersTheCuckooAndStoresIt) {
  s.H.Rt().Device().OverrideLanguage(SystemLanguage::English);
  s.H.LoadScene("Welcome");
  int raised = 0;
  WelcomeScreen::OnLanguageChanged.Add([&] { ++raised; });
  s.H.Steps(70);  // the flags click only after a second
  s.H.Rt().Trace().ClearLines();
  TapButton("Main/Flags/GermanButton");
  EXPECT_EQ(Language(), "German");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(s.H.Rt().Prefs().GetString("Language"), "German");
  EXPECT_EQ(s.CountTrace("trace anim Main/Cuckoo trigger ChangeFlag"), 1);
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Click"), 1);
  s.H.Steps(2);
  EXPECT_TRUE(s.H.Get<Animator>("Main/Cuckoo")->IsInState("Happy"));
  EXPECT_EQ(s.H.Get<SpriteRenderer>("Main/Bubble/Flag")->SpriteName(), "flag_German");
  // the happy cuckoo calls, then settles back to idle
  s.H.Steps(120);
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Cuckoo"), 1);
  EXPECT_TRUE(s.H.Get<Animator>("Main/Cuckoo")->IsInState("Idle"));
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(WelcomeTest, AFlagTapInTheFirstSecondClicksAndEveryTapSaysTheLanguagesOwnName) {
  s.H.LoadScene("Welcome");
  s.H.Steps(36);  // 0.6 s
  TapButton("Main/Flags/FrenchButton");
  EXPECT_EQ(Language(), "French");
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Click"), 1);
  EXPECT_EQ(s.CountTrace("trace audio play LanguageNames/French"), 1);
  TapButton("Main/Flags/PolishButton");
  EXPECT_EQ(s.CountTrace("trace audio play LanguageNames/Polish"), 1);
  EXPECT_EQ(s.CountTrace("trace audio stop LanguageNames/French"), 1)
      << "only the last name is said";
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(WelcomeTest, BackKeyHeldOnTheThirdPanelStepsBackOnePanelAtATimeAndStops) {
  s.H.LoadScene("Welcome");
  s.H.Steps(60);
  HoldParentsButton();
  s.H.Steps(60);
  ASSERT_EQ(Window().CurrentPanelIndex(), 1);
  TapButton("Parents/AboutButton");
  s.H.Steps(60);
  ASSERT_EQ(Window().CurrentPanelIndex(), 2);
  EXPECT_TRUE(s.H.Find("About")->ActiveSelf());
  EXPECT_FALSE(s.H.Find("Parents")->ActiveSelf());

  s.H.Input().Key("Escape", true);
  std::vector<int> panels;
  std::vector<int> framesOnPanel;
  for (int frame = 0; frame < 300; ++frame) {
    s.H.Step();
    int now = Window().CurrentPanelIndex();
    if (panels.empty() || panels.back() != now) {
      panels.push_back(now);
      framesOnPanel.push_back(0);
    }
    ++framesOnPanel.back();
  }
  s.H.Input().Key("Escape", false);
  EXPECT_EQ(panels, (std::vector<int>{1, 0}));
  // the second step waits for the whole change: the third panel hides, then the second shows
  EXPECT_GE(framesOnPanel[0], 36);
  EXPECT_TRUE(s.H.Find("Main")->ActiveSelf());
  EXPECT_FALSE(s.H.Find("Parents")->ActiveSelf());
  EXPECT_FALSE(s.H.Find("About")->ActiveSelf());
  EXPECT_EQ(s.H.Get<Activator>("Main")->GetState(), Activator::State::Visible);
  EXPECT_EQ(Window().GetTransitionState(), UIWindow::TransitionState::None);
  EXPECT_EQ(s.Current(), "Welcome") << "the welcome screen never leaves on the back key";
}

TEST_F(WelcomeTest, PanelsAnimateWhileTheirTransitionsRun) {
  s.H.LoadScene("Welcome");
  s.H.Steps(60);
  auto* parents = s.H.Get<Animator>("Parents");
  HoldParentsButton();
  // the main panel hides first (0.3 s), and only then the parents' panel comes up
  EXPECT_TRUE(s.H.Get<Animator>("Main")->IsInState("Hiding"));
  EXPECT_FALSE(s.H.Find("Parents")->ActiveSelf());
  s.H.Steps(20);
  EXPECT_FALSE(s.H.Find("Main")->ActiveSelf());
  EXPECT_TRUE(s.H.Find("Parents")->ActiveSelf());
  EXPECT_TRUE(parents->IsInState("Showing"));
  s.H.Steps(30);
  EXPECT_TRUE(parents->IsInState("Visible"));
  EXPECT_EQ(Window().GetTransitionState(), UIWindow::TransitionState::None);
  // the back button of the panel goes back the same way
  TapButton("Parents/Back");
  s.H.Steps(60);
  EXPECT_EQ(Window().CurrentPanelIndex(), 0);
  EXPECT_TRUE(s.H.Get<Animator>("Main")->IsInState("Visible"));
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(WelcomeTest, EveryCharacterAnswersATapAndTheChosenFlagIsMarked) {
  s.H.Rt().Device().OverrideLanguage(SystemLanguage::French);
  s.H.LoadScene("Welcome");
  s.H.Steps(90);
  // the ring stands behind the flag of the language in use, and moves with a flag tap
  EXPECT_EQ(s.WorldOf("Main/Flags/Selected"), s.WorldOf("Main/Flags/FrenchButton"));
  TapButton("Main/Flags/PolishButton");
  EXPECT_EQ(s.WorldOf("Main/Flags/Selected"), s.WorldOf("Main/Flags/PolishButton"));
  s.H.Steps(90);
  struct Case {
    const char* path;  // what the child taps
    const char* motion;
    const char* sound;
  } cases[] = {
      {"Sun", "trace anim Sun trigger Tap", "trace audio play Sounds/Sparkle"},
      {"Main/Cuckoo", "trace anim Main/Cuckoo trigger ChangeFlag",
       "trace audio play Sounds/Cuckoo"},
  };
  for (const Case& c : cases) {
    s.H.Rt().Trace().ClearLines();
    TapButton(c.path);
    s.H.Steps(10);
    EXPECT_EQ(s.CountTrace(c.motion), 1) << c.path;
    EXPECT_EQ(s.CountTrace(c.sound), 1) << c.path;
  }
  // the sky bursts sparkles where it is tapped; a tap on a button is the button's alone
  s.H.Rt().Trace().ClearLines();
  TapButton("Main/Flags/GermanButton");
  s.H.Steps(10);
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Sparkle"), 0);
  s.Tap({-3.5f, 2.4f});
  EXPECT_EQ(s.CountTrace("trace audio play Sounds/Sparkle"), 1);
  EXPECT_GT(s.H.Get<ParticleSystem>("Sky/Sparkles")->ParticleCount(), 0);
  EXPECT_EQ(s.WorldOf("Sky/Sparkles"), Vec2(-3.5f, 2.4f));
  EXPECT_EQ(Language(), "German") << "tapping the characters changes nothing else";
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(WelcomeTest, TheParentsPanelOpensOnlyForAGrownUpsLongHold) {
  s.H.LoadScene("Welcome");
  s.H.Steps(60);
  // a child's tap shows how to open it, and opens nothing
  TapButton("Main/ParentsButton");
  s.H.Steps(30);
  EXPECT_EQ(Window().CurrentPanelIndex(), 0);
  EXPECT_TRUE(s.H.Find("Main/ParentsButton/Hint")->ActiveSelf());
  s.H.Steps(60 * 3);
  EXPECT_FALSE(s.H.Find("Main/ParentsButton/Hint")->ActiveSelf()) << "the hint goes again";
  // nearly three seconds are not enough; the bar fills meanwhile
  const Vec2 at = s.H.WorldToScreen(s.WorldOf("Main/ParentsButton"));
  s.H.Input().FingerDown(9, at);
  s.H.Steps(90);
  EXPECT_TRUE(s.H.Find("Main/ParentsButton/Progress")->ActiveSelf());
  EXPECT_NEAR(s.H.Find("Main/ParentsButton/Progress")->GetTransform().LocalScale().x, 0.5f, 0.02f);
  s.H.Steps(80);
  s.H.Input().FingerUp(9, at);
  s.H.Steps(60);
  EXPECT_EQ(Window().CurrentPanelIndex(), 0);
  HoldParentsButton();
  s.H.Steps(60);
  EXPECT_EQ(Window().CurrentPanelIndex(), 1);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(WelcomeTest, ParentsSettingsAreStoredAndShown) {
  s.H.LoadScene("Welcome");
  s.H.Steps(60);
  HoldParentsButton();
  s.H.Steps(60);
  auto label = [&](const char* row) {
    return s.H.Get<TextRenderer>(std::string("Parents/") + row + "Button/Label")->Text;
  };
  auto& prefs = s.H.Rt().Prefs();
  EXPECT_EQ(label("Clock"), "Flip clock: 12 h") << "American English reads 12 hours";
  TapButton("Parents/ClockButton");
  EXPECT_EQ(prefs.GetInt("FlipClockHours"), 24);
  EXPECT_EQ(label("Clock"), "Flip clock: 24 h");
  // sounds step down to silence and back; the screen's own sounds follow at once
  for (int expected : {50, 0, 100}) {
    TapButton("Parents/EffectsButton");
    EXPECT_EQ(prefs.GetInt("EffectsVolume"), expected);
    EXPECT_EQ(label("Effects"), "Sounds: " + std::to_string(expected) + "%");
    EXPECT_FLOAT_EQ(s.H.Get<AudioSource>("Sounds/Click")->Volume, expected / 100.0f);
  }
  TapButton("Parents/VoiceButton");
  EXPECT_EQ(prefs.GetInt("VoiceVolume"), 50);
  EXPECT_EQ(label("TimeWords"), "Say: half past three") << "clock words unless a parent chose";
  TapButton("Parents/TimeWordsButton");
  EXPECT_EQ(prefs.GetString("TimeWords"), "Digital");
  EXPECT_EQ(label("TimeWords"), "Say: three thirty");
  prefs.SetInt("NumStarts", 7);
  TapButton("Parents/TutorialButton");
  EXPECT_EQ(prefs.GetInt("NumStarts"), 0);
  EXPECT_EQ(label("Tutorial"), "Tutorial: next time");
  // the language goes to the next flag's, as a flag tap would
  TapButton("Parents/LanguageButton");
  EXPECT_EQ(Language(), "French");
  EXPECT_EQ(prefs.GetString("Language"), "French");
  EXPECT_EQ(label("Language"), "Langue : Français");
  EXPECT_EQ(s.WorldOf("Main/Flags/Selected"), s.WorldOf("Main/Flags/FrenchButton"));
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

}  // namespace
}  // namespace cj
