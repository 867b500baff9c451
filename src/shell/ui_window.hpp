// SPDX-License-Identifier: MIT
#pragma once
// An ordered list of panels of which one is current; a change first hides the current panel and,
// once it has finished, shows the next one.
#include <vector>

#include "runtime/core/component.hpp"
#include "shell/activator.hpp"

namespace cj {

class UIWindow : public Component {
 public:
  enum class TransitionState { None = 0, HideFrom = 1, ShowTo = 2 };

  // The panels in order; at least one, none null.
  std::vector<Ref<Activator>> AllPanels;

  Activator* CurrentPanel() const;
  void GoForward();
  void GoBackward();
  // Advances a panel change; called back through one-shot callback entries.
  void NextTransitionState();
  int CurrentPanelIndex() const { return _currentPanel; }
  TransitionState GetTransitionState() const { return _transitionState; }

  void OnCreate() override;
  void OnStart() override;

 private:
  void ChangeTo(int index);

  int _currentPanel = 0;
  TransitionState _transitionState = TransitionState::None;
  Ref<Activator> _transitionFrom;
  Ref<Activator> _transitionTo;
};

}  // namespace cj
