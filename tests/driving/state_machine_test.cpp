// SPDX-License-Identifier: MIT
// The generic state machine: one step per Update, fallback to the default state, transition
// priority and what the listener hears.
#include "driving/state_machine.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace cj::Rails {
namespace {

// Journal shared by states and conditions, so that one list shows the order in which Update called
// them.
struct Ctx {
  std::vector<std::string> calls;
};
using Machine = StateMachine<Ctx>;

// State whose outcome a test sets through two flags: LoopResult false reports it as finished, and
// ThrowOnEnter makes entering fail after the call has been recorded.
class Probe : public Machine::State {
 public:
  explicit Probe(std::string name) : State(std::move(name)) {}
  bool LoopResult = true;
  bool ThrowOnEnter = false;
  void OnEnter(Ctx& c) override {
    c.calls.push_back("enter " + Name());
    if (ThrowOnEnter) throw std::runtime_error("enter failed");
  }
  bool Loop(Ctx& c) override {
    c.calls.push_back("loop " + Name());
    return LoopResult;
  }
};

// Keeps its own list, apart from the journal in Ctx, so a test can tell an entered state from an
// announced one.
class Recorder : public IStateMachineListener {
 public:
  std::vector<std::string> heard;
  void OnStateMachineTransition(const std::string& s) override { heard.push_back(s); }
};

// A condition that records that it was asked and answers `result`.
Machine::Transition::DelegateCondition Cond(std::string tag, const bool& result) {
  // `result` is held by reference, so a test must pass a named bool that outlives the Update
  // calls; a literal would be gone before the condition is asked.
  return [tag, &result](Ctx& c) {
    c.calls.push_back("cond " + tag);
    return result;
  };
}

class StateMachineTest : public ::testing::Test {
 protected:
  // The current state is set directly, without a transition, so the journal starts empty and the
  // first Update begins with Idle's Loop.
  StateMachineTest() {
    m.DefaultState = &idle;
    m.CurrentState = &idle;
    m.Listener = &listener;
  }
  Machine m;
  Probe idle{"Idle"}, a{"A"}, b{"B"};
  Recorder listener;
  Ctx ctx;
};

TEST_F(StateMachineTest, WithoutCurrentStateNothingHappens) {
  m.CurrentState = nullptr;
  bool yes = true;
  // This condition would hold, so an empty journal shows that it was not even asked.
  m.GlobalTransitions.emplace_back(&a, Cond("g", yes));
  m.Update(ctx);
  EXPECT_TRUE(ctx.calls.empty());
  EXPECT_TRUE(listener.heard.empty());
}

TEST_F(StateMachineTest, FinishedStateFallsBackToDefaultEvenFromDefault) {
  bool yes = true;
  // Idle is both current and default here, so falling back enters it again and the listener hears
  // "Idle" although CurrentState stays the same.
  idle.LoopResult = false;
  idle.Transitions.emplace_back(&a, Cond("own", yes));
  m.GlobalTransitions.emplace_back(&b, Cond("global", yes));
  m.Update(ctx);
  // neither the state's own nor the global transitions are consulted after a finished Loop
  EXPECT_EQ(ctx.calls, (std::vector<std::string>{"loop Idle", "enter Idle"}));
  EXPECT_EQ(listener.heard, std::vector<std::string>{"Idle"});
  EXPECT_EQ(m.CurrentState, &idle);
}

TEST_F(StateMachineTest, NoConditionHoldsLeavesStateAndListenerAlone) {
  bool no = false;
  idle.Transitions.emplace_back(&a, Cond("own", no));
  idle.Transitions.emplace_back(&b, nullptr);  // never taken, never called
  m.GlobalTransitions.emplace_back(&b, Cond("global", no));
  m.Update(ctx);
  EXPECT_EQ(ctx.calls, (std::vector<std::string>{"loop Idle", "cond own", "cond global"}));
  EXPECT_TRUE(listener.heard.empty());
  EXPECT_EQ(m.CurrentState, &idle);
}

TEST_F(StateMachineTest, FirstHoldingTransitionWinsAndOwnBeatsGlobal) {
  bool no = false, yes = true;
  idle.Transitions.emplace_back(&b, Cond("first", no));
  idle.Transitions.emplace_back(&a, Cond("second", yes));
  // This transition and the global one below would also hold and lead to B; their absence from the
  // journal shows that the search stops at the first hit.
  idle.Transitions.emplace_back(&b, Cond("third", yes));
  m.GlobalTransitions.emplace_back(&b, Cond("global", yes));
  m.Update(ctx);
  EXPECT_EQ(ctx.calls,
            (std::vector<std::string>{"loop Idle", "cond first", "cond second", "enter A"}));
  EXPECT_EQ(listener.heard, std::vector<std::string>{"A"});
  EXPECT_EQ(m.CurrentState, &a);
}

TEST_F(StateMachineTest, GlobalTransitionFromAnyStateAndEnteredStateLoopsNextStep) {
  bool yes = true;
  m.GlobalTransitions.emplace_back(&a, Cond("global", yes));
  m.Update(ctx);
  EXPECT_EQ(ctx.calls, (std::vector<std::string>{"loop Idle", "cond global", "enter A"}));
  ctx.calls.clear();
  // The global condition still holds, but a finished Loop falls back to Idle before it is asked,
  // so A is not entered again.
  a.LoopResult = false;
  m.Update(ctx);
  EXPECT_EQ(ctx.calls, (std::vector<std::string>{"loop A", "enter Idle"}));
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"A", "Idle"}));
}

TEST_F(StateMachineTest, WithoutListenerChangesAreSilent) {
  m.Listener = nullptr;
  bool yes = true;
  idle.Transitions.emplace_back(&a, Cond("own", yes));
  m.Update(ctx);
  EXPECT_EQ(m.CurrentState, &a);
}

TEST_F(StateMachineTest, FailingOnEnterHasChangedStateButListenerHearsNothing) {
  bool yes = true;
  a.ThrowOnEnter = true;
  idle.Transitions.emplace_back(&a, Cond("own", yes));
  EXPECT_THROW(m.Update(ctx), std::runtime_error);
  // The exception leaves Update after CurrentState was switched and before the listener was told;
  // nothing rolls the machine back to Idle.
  EXPECT_EQ(m.CurrentState, &a);
  EXPECT_TRUE(listener.heard.empty());
}

}  // namespace
}  // namespace cj::Rails
