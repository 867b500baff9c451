// SPDX-License-Identifier: MIT
#include "shell/activator.hpp"

#include "runtime/core/runtime.hpp"

namespace cj {

void Activator::OnCreate() {
  _state = GetObject().ActiveSelf() ? State::Visible : State::Hidden;
}

void Activator::Show() {
  GetObject().SetActive(true);
  Begin(State::Showing, OnShow, &Activator::Show);
}

void Activator::Hide() {
  Begin(State::Hiding, OnHide, &Activator::Hide);
}

void Activator::Begin(State state, CallbackList& list, void (Activator::*forward)()) {
  list.Invoke(GetRuntime());
  _state = state;
  _transitionRemaining = TransitionDuration;
  if (ForwardToChildren) {
    for (Activator* a : GetObject().GetComponentsInChildren<Activator>(true))
      if (a != this) (a->*forward)();
  }
  // A duration of 0 isn't below zero, so it ends in a later OnUpdate; -1 ends here.
  if (_transitionRemaining < 0) Finish();
}

void Activator::SetActive() {
  GetObject().SetActive(true);
}
void Activator::SetInactive() {
  GetObject().SetActive(false);
}

void Activator::OnUpdate() {
  if (_transitionRemaining < 0) return;
  _transitionRemaining -= Time().DeltaTime();
  if (_transitionRemaining < 0) Finish();
}

double Activator::NextChangeIn() const {
  // it only counts down to the end of the transition
  return _transitionRemaining < 0 ? FrameDue::kNever : _transitionRemaining;
}

void Activator::Finish() {
  if (_state == State::Showing) {
    _state = State::Visible;
    OnShowFinished.Invoke(GetRuntime());
  } else if (_state == State::Hiding) {
    _state = State::Hidden;
    GetObject().SetActive(false);
    OnHideFinished.Invoke(GetRuntime());
  }
}

}  // namespace cj
