// SPDX-License-Identifier: MIT
#include "shell/ui_window.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"

namespace cj {

Activator* UIWindow::CurrentPanel() const {
  if (_currentPanel < 0 || _currentPanel >= static_cast<int>(AllPanels.size()))
    throw ArgumentOutOfRangeError("UIWindow " + GetObject().Path() + " has no panel " +
                                  std::to_string(_currentPanel));
  return AllPanels[static_cast<size_t>(_currentPanel)].Get();
}

void UIWindow::OnCreate() {
  // panels call back "UIWindow.NextTransitionState" on the object: a second window there would
  // take the first one's calls, so it stays off
  if (GetObject().GetComponents<UIWindow>().front() != this) {
    Log().Error("{0}: only one UIWindow can be on an object; the second one is off",
                GetObject().Path());
    SetEnabled(false);
  }
}

void UIWindow::OnStart() {
  for (size_t i = 0; i < AllPanels.size(); ++i)
    if (Activator* p = AllPanels[i].Get())
      p->GetObject().SetActive(static_cast<int>(i) == _currentPanel);
  // CurrentPanel throws here if the list is empty. Entering at HideFrom skips the hide step, as no
  // panel was shown before: the call below goes straight to showing the current one.
  _transitionTo = CurrentPanel();
  _transitionState = TransitionState::HideFrom;
  NextTransitionState();
}

void UIWindow::GoForward() {
  // The cast to int makes the bound -1 for an empty list, so the call returns; an unsigned size
  // would wrap to a huge number.
  if (_transitionState != TransitionState::None ||
      _currentPanel >= static_cast<int>(AllPanels.size()) - 1)
    return;
  ChangeTo(_currentPanel + 1);
}

void UIWindow::GoBackward() {
  if (_transitionState != TransitionState::None || _currentPanel <= 0) return;
  ChangeTo(_currentPanel - 1);
}

void UIWindow::ChangeTo(int index) {
  // The old panel has to be read before _currentPanel is overwritten, since CurrentPanel looks it
  // up by that index.
  _transitionFrom = CurrentPanel();
  _currentPanel = index;
  _transitionTo = CurrentPanel();
  NextTransitionState();
}

void UIWindow::NextTransitionState() {
  // a panel that is gone (destroyed, or never set) has nothing to wait for: its step is skipped
  switch (_transitionState) {
    case TransitionState::None:
      // The state moves on and the callback is added before Hide, so a hide that finishes within
      // the call still continues with the show step.
      _transitionState = TransitionState::HideFrom;
      if (Activator* from = _transitionFrom.Get()) {
        from->OnHideFinished.Add(&GetObject(), "UIWindow.NextTransitionState", {}, true);
        from->Hide();
      } else {
        NextTransitionState();
      }
      break;
    case TransitionState::HideFrom:
      _transitionState = TransitionState::ShowTo;
      if (Activator* to = _transitionTo.Get()) {
        to->OnShowFinished.Add(&GetObject(), "UIWindow.NextTransitionState", {}, true);
        to->Show();
      } else {
        NextTransitionState();
      }
      break;
    case TransitionState::ShowTo:
      _transitionState = TransitionState::None;
      break;
  }
}

}  // namespace cj
