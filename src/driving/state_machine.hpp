// SPDX-License-Identifier: MIT
#pragma once
// A small finite-state machine over a context handed to every state and condition. It keeps no
// time of its own: each Update is one step, and the owner decides when steps happen.
#include <functional>
#include <string>
#include <vector>

#include "driving/i_state_machine_listener.hpp"

namespace cj::Rails {

template <class T>
class StateMachine {
 public:
  class State;

  class Transition {
   public:
    using DelegateCondition = std::function<bool(T&)>;
    Transition(State* destState, DelegateCondition condition)
        : TargetState(destState), Condition(std::move(condition)) {}

    State* TargetState = nullptr;
    // Without a condition the transition is never taken.
    DelegateCondition Condition;
  };

  class State {
   public:
    // `name` is what the listener hears, "Namespace.Outer+Inner".
    explicit State(std::string name) : _name(std::move(name)) {}
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Tried in list order after a Loop that returned true; the first that holds wins.
    std::vector<Transition> Transitions;

    virtual void OnEnter(T& context) = 0;
    // False when the state is finished: the machine then falls back to its default state.
    virtual bool Loop(T& context) = 0;
    const std::string& Name() const { return _name; }

   private:
    std::string _name;
  };

  // The machine refers to its states and listener and never owns them.
  State* CurrentState = nullptr;
  State* DefaultState = nullptr;
  std::vector<State*> States;
  std::vector<Transition> GlobalTransitions;
  IStateMachineListener* Listener = nullptr;

  // One step: at most one change of state. Whatever a state, condition or listener throws
  // leaves the step where it was thrown.
  void Update(T& context) {
    if (!CurrentState) return;
    if (!CurrentState->Loop(context)) {
      CurrentState = DefaultState;
      if (CurrentState) CurrentState->OnEnter(context);
    } else {
      const Transition* winner = FirstThatHolds(CurrentState->Transitions, context);
      if (!winner) winner = FirstThatHolds(GlobalTransitions, context);
      if (!winner) return;
      CurrentState = winner->TargetState;
      if (CurrentState) CurrentState->OnEnter(context);
    }
    if (Listener && CurrentState) Listener->OnStateMachineTransition(CurrentState->Name());
  }

 private:
  static const Transition* FirstThatHolds(const std::vector<Transition>& list, T& context) {
    for (const Transition& t : list)
      if (t.Condition && t.Condition(context)) return &t;
    return nullptr;
  }
};

}  // namespace cj::Rails
