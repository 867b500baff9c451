// SPDX-License-Identifier: MIT
// Panels that show and hide over time, and a window that steps through them.
#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/data/type_builder.hpp"
#include "shell/shell_components.hpp"
#include "shell/ui_window.hpp"

namespace cj {
namespace {

// Builds small scenes from inline JSON and drives them with frames of a chosen length, so that
// each change of state can be pinned to a frame. The fixture registers the shell types, LoadWindow
// puts three equal panels under one UIWindow, and the tests move it through GoForward and
// GoBackward. The window hides the old panel before it shows the new one, and the Activators count
// the time of both halves. The tests read both sides: the index and transition state of the
// window, and the state and active flag of the panels.
class PanelsTest : public ::testing::Test {
 protected:
  // Registration comes before any Load, because the scene text refers to the components by their
  // type names.
  void SetUp() override { RegisterShellComponents(h.Reg()); }

  // Three panels with the given duration under a window.
  void LoadWindow(float duration) {
    // to_string gives plain decimals such as "0.500000" or "-1.000000", which can be pasted into
    // the JSON as numbers.
    std::string d = std::to_string(duration);
    std::string panel = R"({"type": "Activator", "TransitionDuration": )" + d + "}";
    h.Load(R"({"objects": [{"name": "Window", "components": [{"type": "UIWindow",
      "AllPanels": ["@Window/P0", "@Window/P1", "@Window/P2"]}], "children": [
        {"name": "P0", "components": [)" +
           panel + R"(]},
        {"name": "P1", "components": [)" +
           panel + R"(]},
        {"name": "P2", "components": [)" +
           panel + R"(]}]}]})");
    window = h.Get<UIWindow>("Window");
  }
  Activator* Panel(int i) { return h.Get<Activator>("Window/P" + std::to_string(i)); }

  Harness h;
  // Set by LoadWindow; a test that loads its own scene leaves it null.
  UIWindow* window = nullptr;
};

TEST_F(PanelsTest, HalfSecondPanelsAtFifthSecondFrames) {
  // The time left after each 0.2 s frame is 0.3, 0.1, then -0.1, so a panel needs three frames to
  // show or hide.
  LoadWindow(0.5f);
  h.Step(0.2f);  // start-up shows panel 0; its first frame step also counts
  EXPECT_EQ(Panel(0)->GetState(), Activator::State::Showing);
  EXPECT_FALSE(h.Find("Window/P1")->ActiveSelf());
  h.Step(0.2f);
  EXPECT_EQ(Panel(0)->GetState(), Activator::State::Showing);
  h.Step(0.2f);
  EXPECT_EQ(Panel(0)->GetState(), Activator::State::Visible);
  EXPECT_EQ(window->GetTransitionState(), UIWindow::TransitionState::None);

  window->GoForward();
  EXPECT_EQ(window->CurrentPanelIndex(), 1) << "the index moves at the request";
  window->GoForward();  // ignored while the change runs
  // Three frames use up the hiding of panel 0, and the same frame that switches it off starts
  // panel 1. Panel 1 then needs three frames of its own.
  h.Steps(3, 0.2f);
  EXPECT_FALSE(h.Find("Window/P0")->ActiveSelf());
  EXPECT_EQ(Panel(1)->GetState(), Activator::State::Showing);
  h.Steps(3, 0.2f);
  EXPECT_EQ(Panel(1)->GetState(), Activator::State::Visible);
  EXPECT_EQ(window->GetTransitionState(), UIWindow::TransitionState::None);
  // Still 1 and not 2: the second request was dropped, not kept for later.
  EXPECT_EQ(window->CurrentPanelIndex(), 1);
}

TEST_F(PanelsTest, NegativeDurationCompletesInsideTheCallAndEndsAreIgnored) {
  LoadWindow(-1.0f);
  h.Step();
  EXPECT_EQ(window->GetTransitionState(), UIWindow::TransitionState::None);
  // Already at the first panel, so the index stays at 0.
  window->GoBackward();
  EXPECT_EQ(window->CurrentPanelIndex(), 0);
  window->GoForward();
  EXPECT_EQ(window->GetTransitionState(), UIWindow::TransitionState::None);
  EXPECT_EQ(Panel(1)->GetState(), Activator::State::Visible);
  EXPECT_FALSE(h.Find("Window/P0")->ActiveSelf());
  // From panel 1 the first call reaches panel 2 and the second finds no further panel. Since a
  // negative duration leaves no transition running, it is the end of the list that stops the
  // second call.
  window->GoForward();
  window->GoForward();
  EXPECT_EQ(window->CurrentPanelIndex(), 2);
}

TEST_F(PanelsTest, ANullPanelIsRefusedAtLoad) {
  try {
    // P0 is valid, so the null entry alone must cause the refusal.
    h.Load(
        R"({"objects": [{"name": "Window", "components": [{"type": "UIWindow", "AllPanels": ["@Window/P0", null]}],
      "children": [{"name": "P0", "components": [{"type": "Activator"}]}]}]})");
    ADD_FAILURE() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_STREQ(e.what(),
                 "inline.scene.json: Window: UIWindow.AllPanels: must name an object, not null");
  }
  // A refused scene leaves no root objects behind, not even the ones listed before the bad value.
  EXPECT_TRUE(h.Rt().Roots().empty());
}

TEST_F(PanelsTest, AWindowGoesOnWhenAPanelIsGoneOrASecondWindowIsBeside) {
  LoadWindow(0.2f);
  // This load adds to the first scene: its references reach into the Window that is already there.
  h.Load(
      R"({"objects": [{"name": "Twin", "components": [{"type": "UIWindow", "AllPanels": ["@Window/P1"]},
    {"type": "UIWindow", "AllPanels": ["@Window/P2"]}]}]})");
  EXPECT_EQ(h.Errors(), (std::vector<std::string>{
                            "Twin: only one UIWindow can be on an object; the second one is off"}));
  h.Steps(5, 0.2f);
  // The object goes, but the window still lists three panels, so its place in the order remains
  // and index 1 can still be reached.
  h.Rt().Destroy(&Panel(1)->GetObject());
  h.Step(0.2f);
  window->GoForward();  // to the panel that is gone: the window does not wait for it
  h.Steps(5, 0.2f);
  EXPECT_EQ(window->GetTransitionState(), UIWindow::TransitionState::None);
  window->GoForward();
  h.Steps(5, 0.2f);
  EXPECT_EQ(window->CurrentPanelIndex(), 2);
  EXPECT_EQ(Panel(2)->GetState(), Activator::State::Visible);
  // Only the message about the twin is logged; stepping onto the destroyed panel adds none.
  EXPECT_EQ(h.Errors().size(), 1u);
}

TEST_F(PanelsTest, ZeroDurationFinishesOnTheNextFrameStep) {
  LoadWindow(0.0f);
  h.Step();  // start-up begins the show; the same frame's step finishes it (0 - dt < 0)
  EXPECT_EQ(Panel(0)->GetState(), Activator::State::Visible);
  EXPECT_FALSE(Panel(0)->InTransition());
}

TEST_F(PanelsTest, ForwardToChildrenRunsParentThenChildren) {
  struct Recorder : Component {
    // Stays null until the test sets it, so notes made while the scene loads are dropped.
    std::vector<std::string>* Out = nullptr;
    void Note(std::string s) {
      if (Out) Out->push_back(s);
    }
  };
  h.Reg().Add<Recorder>("Recorder").Method("Note", &Recorder::Note);
  h.Load(R"({"objects": [{"name": "R", "components": [{"type": "Recorder"}]},
    {"name": "P", "active": false, "components": [{"type": "Activator", "ForwardToChildren": true,
      "TransitionDuration": 0.1, "OnShow": [{"Target": "@R", "Method": "Note", "Argument": "parent"}]}],
     "children": [
      {"name": "A", "components": [{"type": "Activator", "TransitionDuration": 0.3,
        "OnShow": [{"Target": "@R", "Method": "Note", "Argument": "a"}],
        "OnShowFinished": [{"Target": "@R", "Method": "Note", "Argument": "a done"}]}]},
      {"name": "B", "active": false, "components": [{"type": "Activator", "TransitionDuration": -1,
        "OnShow": [{"Target": "@R", "Method": "Note", "Argument": "b"}],
        "OnShowFinished": [{"Target": "@R", "Method": "Note", "Argument": "b done"}]}]}]}]})");
  std::vector<std::string> notes;
  h.Get<Recorder>("R")->Out = &notes;
  h.Get<Activator>("P")->Show();
  // All four notes come inside Show, without a frame. B is shown although it starts inactive, and
  // its negative duration lets it finish before A does.
  EXPECT_EQ(notes, (std::vector<std::string>{"parent", "a", "b", "b done"}));
  // After three frames of 0.1 s A's 0.3 s are down to about zero, where rounding decides; the
  // fourth frame takes it clearly below.
  h.Steps(4, 0.1f);
  EXPECT_EQ(notes.back(), "a done");
}

}  // namespace
}  // namespace cj
