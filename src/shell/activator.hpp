// SPDX-License-Identifier: MIT
#pragma once
// A panel that shows or hides itself over a fixed time, running callback lists at the start and
// the end of each transition; the animations themselves hang on those lists.
#include "runtime/core/component.hpp"
#include "runtime/data/callback_list.hpp"

namespace cj {

class Activator : public Component {
 public:
  enum class State { Visible = 0, Hiding = 1, Hidden = 2, Showing = 3 };

  CallbackList OnShow;
  CallbackList OnHide;
  CallbackList OnShowFinished;
  CallbackList OnHideFinished;
  // Pass every show and hide on to the activators below this one.
  bool ForwardToChildren = false;
  // Seconds; a negative value finishes a transition at once.
  float TransitionDuration = 0.0f;

  void Show();
  void Hide();
  // Switch the panel's object on or off, nothing else.
  void SetActive();
  void SetInactive();
  bool InTransition() const { return _transitionRemaining > 0; }
  State GetState() const { return _state; }

  void OnCreate() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  void Begin(State state, CallbackList& list, void (Activator::*forward)());
  void Finish();

  float _transitionRemaining = 0.0f;
  State _state = State::Visible;
};

}  // namespace cj
