// SPDX-License-Identifier: MIT
#include "runtime/ui/ui_button.hpp"

#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"
#include "runtime/audio/audio_source.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/ui/ui_components.hpp"
#include "runtime/ui/ui_play_sound.hpp"

namespace cj {
namespace {

// Records the button that the toolkit reports while a click's callbacks run.
class ClickProbe : public Component {
 public:
  std::vector<std::string> Seen;
  // Writes none when no button is current, so a callback run outside a click would show in the
  // comparison.
  void Record() {
    Seen.push_back(UIButton::Current() ? UIButton::Current()->GetObject().Name() : "none");
  }
};

// The button is a 2 x 1 box at (2, 1); the default camera shows 16 x 9 units in 1280 x 720 pixels.
constexpr const char* kScene = R"({"objects": [
  {"name": "Probe", "components": [{"type": "ClickProbe"}]},
  {"name": "PlayButton", "position": [2, 1], "components": [
    {"type": "UIButton", "HitSize": [2, 1], "OnClick": [{"Target": "@Probe", "Method": "Record"}]},
    {"type": "UIPlaySound"},
    {"type": "AudioSource", "Clip": "sounds/sandbox_click.ogg"}]}]})";

// The component types and the Record method must be registered before the scene loads, because the
// scene refers to them by name. The last step lets the scene run once before a test sends input.
struct ButtonTest : ::testing::Test {
  Harness h;
  UIButton* button = nullptr;
  ClickProbe* probe = nullptr;
  ButtonTest() {
    RegisterUiComponents(h.Reg());
    h.Reg().Add<ClickProbe>("ClickProbe").Method("Record", &ClickProbe::Record);
    h.Load(kScene);
    button = h.Get<UIButton>("PlayButton");
    probe = h.Get<ClickProbe>("Probe");
    h.Step();
  }
  // The box spans x from 1 to 3 and y from 0.5 to 1.5, so (2.5, 1.2) is inside, and (3.5, 1.2) is
  // half a unit past its right edge.
  Vec2 Inside() { return h.WorldToScreen({2.5f, 1.2f}); }
  Vec2 Outside() { return h.WorldToScreen({3.5f, 1.2f}); }
  bool Sounding() { return h.Get<AudioSource>("PlayButton")->IsPlaying(); }
};

// The press alone only sets the pressed state; the release calls the probe, while Current names
// the button. Current is null again after the step, and further steps must not repeat the click.
TEST_F(ButtonTest, ATapInsideClicksOnceWhileTheButtonIsCurrent) {
  h.Input().FingerDown(3, Inside());
  h.Step();
  EXPECT_TRUE(button->IsPressed());
  EXPECT_TRUE(probe->Seen.empty()) << "a click is the release";
  // Four pixels are 0.05 units at 80 pixels a unit, so the finger wavers but stays inside.
  h.Input().FingerMove(3, Inside() + Vec2{4, 0});
  h.Step();
  h.Input().FingerUp(3, Inside() + Vec2{4, 0});
  h.Step();
  EXPECT_EQ(probe->Seen, (std::vector<std::string>{"PlayButton"}));
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(UIButton::Current(), nullptr);
  EXPECT_TRUE(Sounding());
  h.Steps(5);
  EXPECT_TRUE(probe->Seen.size() == 1u);
}

// A click needs both ends of the touch inside. A finger that slides in from outside must not even
// press the button.
TEST_F(ButtonTest, TouchesThatStartOrEndOutsideDoNotClick) {
  struct Case {
    const char* name;
    bool downInside, upInside;
  } cases[] = {{"starts outside", false, true},
               {"ends outside", true, false},
               {"all outside", false, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    h.Input().FingerDown(1, c.downInside ? Inside() : Outside());
    h.Step();
    h.Input().FingerMove(1, c.upInside ? Inside() : Outside());
    h.Step();
    // True in none of these cases: the button shows as pressed only if the touch began inside and
    // is inside now.
    EXPECT_EQ(button->IsPressed(), c.downInside && c.upInside);
    h.Input().FingerUp(1, c.upInside ? Inside() : Outside());
    h.Steps(2);
    EXPECT_TRUE(probe->Seen.empty());
    EXPECT_FALSE(button->IsPressed());
  }
  EXPECT_FALSE(Sounding());
}

TEST_F(ButtonTest, TheMouseClicksWithPressAndReleaseInside) {
  // Switched off so that the mouse is tested by itself, without touches presented as mouse input.
  h.Input().SimulateMouseWithTouches = false;
  h.Input().MouseMove(Inside());
  h.Input().MouseButton(0, true);
  h.Step();
  EXPECT_TRUE(button->IsPressed());
  h.Input().MouseButton(0, false);
  h.Step();
  EXPECT_EQ(probe->Seen.size(), 1u);
  // pressed inside, released outside
  h.Input().MouseButton(0, true);
  h.Step();
  h.Input().MouseMove(Outside());
  h.Step();
  EXPECT_FALSE(button->IsPressed()) << "the pressed look follows the pointer";
  h.Input().MouseButton(0, false);
  h.Step();
  EXPECT_EQ(probe->Seen.size(), 1u);
  // a press and release within one frame still clicks
  h.Input().MouseMove(Inside());
  h.Input().MouseButton(0, true);
  h.Input().MouseButton(0, false);
  h.Steps(2);
  EXPECT_EQ(probe->Seen.size(), 2u);
}

// With the simulation on, one finger reaches the button as a touch and as the mouse, and the two
// must be counted as one click.
TEST_F(ButtonTest, AFingerPresentedAsTheMouseClicksOnlyOnce) {
  ASSERT_TRUE(h.Input().SimulateMouseWithTouches);
  h.Input().FingerDown(0, Inside());
  h.Step();
  h.Input().FingerUp(0, Inside());
  h.Steps(3);
  EXPECT_EQ(probe->Seen.size(), 1u);
}

// The scale is multiplied by PressedScale while held and must return to exactly its value at rest,
// or repeated presses would slowly change the button's size. Disabling UIPlaySound silences the
// click but the callback still runs.
TEST_F(ButtonTest, PressedLookAndClickSoundThatCanBeSwitchedOff) {
  Vec3 rest = button->GetTransform().LocalScale();
  h.Get<UIPlaySound>("PlayButton")->SetEnabled(false);
  h.Input().FingerDown(2, Inside());
  h.Step();
  EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, rest.x * button->PressedScale);
  h.Input().FingerUp(2, Inside());
  h.Step();
  EXPECT_EQ(button->GetTransform().LocalScale(), rest);
  EXPECT_EQ(probe->Seen.size(), 1u);
  EXPECT_FALSE(Sounding());
  // not interactable: no click at all
  button->Interactable = false;
  h.Input().FingerDown(2, Inside());
  h.Step();
  h.Input().FingerUp(2, Inside());
  h.Step();
  // Still the one click from before Interactable was cleared.
  EXPECT_EQ(probe->Seen.size(), 1u);
}

// The sprite sits on a child, so the hit area has to include children and their positions: -3 + 1
// puts the plate's centre at x = -2.
TEST(ButtonBoundsTest, WithoutAHitSizeTheSpritesBoundsAreTheHitArea) {
  Harness h;
  RegisterUiComponents(h.Reg());
  h.Load(
      R"({"objects": [{"name": "B", "position": [-3, 0], "components": [{"type": "UIButton"}], "children": [
    {"name": "Plate", "position": [1, 0], "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/button.svg"}]}]}]})");
  auto* b = h.Get<UIButton>("B");
  // the plate is 3.2 x 1.4 units around (-2, 0)
  EXPECT_TRUE(b->HitTestScreen(h.WorldToScreen({-0.5f, 0.6f})));
  EXPECT_FALSE(b->HitTestScreen(h.WorldToScreen({-3.7f, 0})));
  EXPECT_FALSE(b->HitTestScreen(h.WorldToScreen({-2, 0.8f})));
}

// A method may be given bare or with its component's type before it, and SetActive works though
// ClickProbe doesn't register it. A misspelt name, or the right method under the wrong type, must
// fail the load, with a message that leads to the entry.
TEST(ButtonLoad, ACallbackToAMethodItsTargetLacksIsRefusedAtLoad) {
  struct Case {
    const char* entry;
    const char* error;  // "" when it loads
  } cases[] = {
      {R"({"Target": "@Probe", "Method": "Recrod"})",
       "menu.scene.json: Menu/Play: UIButton.OnClick[1].Method: no component of Probe has the "
       "method Recrod"},
      {R"({"Target": "@Probe", "Method": "UIButton.Record"})",
       "menu.scene.json: Menu/Play: UIButton.OnClick[1].Method: no component of Probe has the "
       "method UIButton.Record"},
      {R"({"Target": "@Probe", "Method": "ClickProbe.Record"})", ""},
      {R"({"Target": "@Probe", "Method": "SetActive", "Argument": false})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Harness h;
    RegisterUiComponents(h.Reg());
    h.Reg().Add<ClickProbe>("ClickProbe").Method("Record", &ClickProbe::Record);
    // A valid entry comes first, so the tested one is OnClick[1] in the expected messages; this
    // shows that entries after the first are checked and counted from 0.
    std::string scene = R"({"objects": [{"name": "Probe", "components": [{"type": "ClickProbe"}]},
      {"name": "Menu", "children": [{"name": "Play", "components": [{"type": "UIButton", "OnClick": [
        {"Target": "@Probe", "Method": "Record"}, )" +
                        std::string(c.entry) + "]}]}]}]}";
    // Stays empty when the load succeeds, which is what the cases without an error compare with.
    std::string error;
    try {
      h.Load(scene, "menu.scene.json");
    } catch (const LoadError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(h.Find("Menu") != nullptr, error.empty()) << "a refused scene never starts";
  }
}

}  // namespace
}  // namespace cj
