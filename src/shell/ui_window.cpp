#include "shell/ui_window.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"

namespace cj {

Activator* UIWindow::CurrentPanel() const {
  if (_currentPanel < 0 || _currentPanel >= static_cast<int>(AllPanels.size()))
    throw ArgumentOutOfRangeError("UIWindow " + GetObject().Path() + " has no panel " +
                                  std::to_string(_currentPanel));
  return AllPanels[static_cast<size_t>(_currentPanel)].Get();
}

void UIWindow::OnStart() {
  for (size_t i = 0; i < AllPanels.size(); ++i)
    if (Activator* p = AllPanels[i].Get()) p->GetObject().SetActive(static_cast<int>(i) == _currentPanel);
  _transitionTo = CurrentPanel();
  _transitionState = TransitionState::HideFrom;
  NextTransitionState();
}

void UIWindow::GoForward() {
  if (_transitionState != TransitionState::None || _currentPanel >= static_cast<int>(AllPanels.size()) - 1) return;
  ChangeTo(_currentPanel + 1);
}

void UIWindow::GoBackward() {
  if (_transitionState != TransitionState::None || _currentPanel <= 0) return;
  ChangeTo(_currentPanel - 1);
}

void UIWindow::ChangeTo(int index) {
  _transitionFrom = CurrentPanel();
  _currentPanel = index;
  _transitionTo = CurrentPanel();
  NextTransitionState();
}

void UIWindow::NextTransitionState() {
  switch (_transitionState) {
    case TransitionState::None:
      _transitionFrom->OnHideFinished.Add(&GetObject(), "UIWindow.NextTransitionState", {}, true);
      _transitionState = TransitionState::HideFrom;
      _transitionFrom->Hide();
      break;
    case TransitionState::HideFrom:
      _transitionTo->OnShowFinished.Add(&GetObject(), "UIWindow.NextTransitionState", {}, true);
      _transitionState = TransitionState::ShowTo;
      _transitionTo->Show();
      break;
    case TransitionState::ShowTo:
      _transitionState = TransitionState::None;
      break;
  }
}

}  // namespace cj
