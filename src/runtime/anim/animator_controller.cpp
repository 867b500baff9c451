// SPDX-License-Identifier: MIT
#include "runtime/anim/animator_controller.hpp"

#include <algorithm>

#include "runtime/data/field_codec.hpp"

namespace cj {

// The order must follow the enumerators, since TypeName uses an enumerator's number as the index.
template <>
struct EnumNames<AnimParameterType> {
  static constexpr std::array<const char*, 3> kNames{"bool", "int", "trigger"};
};

namespace {

// The file as written; Parse checks what the field tables cannot (names that must exist, tests
// that must fit their parameter).
struct ParameterFile {
  std::string name;
  std::optional<AnimParameterType> type;
  // Holds monostate when the file gives no default, which keeps a missing one apart from false or
  // 0.
  MethodArg value;  // "default"
  static void Fields(FieldTable<ParameterFile>& t) {
    t.Field("name", &ParameterFile::name)
        .Field("type", &ParameterFile::type)
        .Field("default", &ParameterFile::value);
  }
};

struct StateFile {
  std::string name;
  AssetPath clip;
  float speed = 1;
  static void Fields(FieldTable<StateFile>& t) {
    t.Field("name", &StateFile::name)
        .Field("clip", &StateFile::clip)
        .Field("speed", &StateFile::speed);
  }
};

struct ConditionFile {
  std::string parameter;
  // One member for each possible test, so that Parse can see which were written and refuse a
  // second one.
  MethodArg equals, notEqual, greater, less;
  static void Fields(FieldTable<ConditionFile>& t) {
    t.Field("parameter", &ConditionFile::parameter)
        .Field("equals", &ConditionFile::equals)
        .Field("notEqual", &ConditionFile::notEqual)
        .Field("greater", &ConditionFile::greater)
        .Field("less", &ConditionFile::less);
  }
};

struct TransitionFile {
  // Optional, because Parse has to know whether "from" was written at all.
  std::optional<std::string> from;
  bool anyState = false;
  std::string to;
  std::vector<ConditionFile> conditions;
  std::optional<float> exitTime;
  bool toSelf = false;
  static void Fields(FieldTable<TransitionFile>& t) {
    t.Field("from", &TransitionFile::from)
        .Field("anyState", &TransitionFile::anyState)
        .Field("to", &TransitionFile::to)
        .Field("conditions", &TransitionFile::conditions)
        .Field("exitTime", &TransitionFile::exitTime)
        .Field("toSelf", &TransitionFile::toSelf);
  }
};

struct ControllerFile {
  std::vector<ParameterFile> parameters;
  std::vector<StateFile> states;
  std::vector<TransitionFile> transitions;
  std::optional<std::string> defaultState;
  static void Fields(FieldTable<ControllerFile>& t) {
    t.Field("parameters", &ControllerFile::parameters)
        .Field("states", &ControllerFile::states)
        .Field("transitions", &ControllerFile::transitions)
        .Field("defaultState", &ControllerFile::defaultState);
  }
};

const char* TypeName(AnimParameterType type) {
  return EnumNames<AnimParameterType>::kNames[static_cast<int>(type)];
}

}  // namespace

// Returns the index that transitions and the animator keep, or -1 for an unknown name. While Parse
// is still adding states, it sees those added so far.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < States.size(); ++i)
    if (States[i].Name == name) return static_cast<int>(i);
  return -1;
}

// Name and type must both match: asking for a bool "x" gives -1 when "x" is an int.
int AnimatorController::FindParameter(std::string_view name, AnimParameterType type) const {
  for (size_t i = 0; i < Parameters.size(); ++i)
    if (Parameters[i].Name == name && Parameters[i].Type == type) return static_cast<int>(i);
  return -1;
}

// Code after a Fail goes on to use the checked index or value, so Parse depends on Fail not
// returning. Clips are fetched through loadClip while the states are read.
std::shared_ptr<AnimatorController> AnimatorController::Parse(const Json& doc, LoadContext& ctx,
                                                              const ClipLoader& loadClip) {
  ControllerFile file;
  ctx.FieldName = "AnimatorController";
  FieldCodec<ControllerFile>::Read(doc, file, ctx);
  auto at = [&ctx](const std::string& where) -> LoadContext& {
    ctx.FieldName = "AnimatorController." + where;
    return ctx;
  };
  auto c = std::make_shared<AnimatorController>();
  c->File = ctx.File();

  for (size_t i = 0; i < file.parameters.size(); ++i) {
    const ParameterFile& pf = file.parameters[i];
    std::string where = "parameters[" + std::to_string(i) + "]";
    if (pf.name.empty()) at(where + ".name").Fail("a parameter needs a name");
    if (!pf.type)
      at(where + ".type").Fail("a parameter needs a type: \"bool\", \"int\" or \"trigger\"");
    AnimParameter p{pf.name, *pf.type, 0};
    // The default must have the parameter's own type: true is refused for an int. A trigger
    // accepts no default, as neither branch lets it through.
    if (!std::holds_alternative<std::monostate>(pf.value)) {
      if (p.Type == AnimParameterType::Bool && std::holds_alternative<bool>(pf.value)) {
        p.Default = std::get<bool>(pf.value) ? 1 : 0;
      } else if (p.Type == AnimParameterType::Int && std::holds_alternative<int>(pf.value)) {
        p.Default = std::get<int>(pf.value);
      } else {
        at(where + ".default").Fail("expected a default of the parameter's type");
      }
    }
    // Names are unique across types too, so a condition can find its parameter by name alone.
    for (auto& other : c->Parameters)
      if (other.Name == p.Name) at(where + ".name").Fail("a second parameter \"" + p.Name + "\"");
    c->Parameters.push_back(std::move(p));
  }

  if (file.states.empty()) at("states").Fail("a controller needs at least one state");
  for (size_t i = 0; i < file.states.size(); ++i) {
    const StateFile& sf = file.states[i];
    std::string where = "states[" + std::to_string(i) + "]";
    if (sf.name.empty()) at(where + ".name").Fail("a state needs a name");
    // Checked before the state is added, so it cannot match itself.
    if (c->FindState(sf.name) >= 0) at(where + ".name").Fail("a second state \"" + sf.name + "\"");
    AnimState s;
    s.Name = sf.name;
    s.Speed = sf.speed;
    // A state may go without a clip; the animator then binds no tracks for it.
    if (!sf.clip.Empty()) s.Clip = loadClip(sf.clip.Path);
    c->States.push_back(std::move(s));
  }
  // Looked up after the loop, when the states are complete, so the default can be any of them.
  if (file.defaultState) {
    c->DefaultState = c->FindState(*file.defaultState);
    if (c->DefaultState < 0)
      at("defaultState").Fail("unknown state \"" + *file.defaultState + "\"");
  }

  for (size_t i = 0; i < file.transitions.size(); ++i) {
    const TransitionFile& tf = file.transitions[i];
    std::string where = "transitions[" + std::to_string(i) + "]";
    AnimTransition t;
    // Equal flags mean that both were given or neither was, and either case is refused.
    if (tf.anyState == tf.from.has_value())
      at(where).Fail("a transition needs either \"from\" or \"anyState\": true");
    if (tf.from) {
      t.From = c->FindState(*tf.from);
      if (t.From < 0) at(where + ".from").Fail("unknown state \"" + *tf.from + "\"");
    }
    t.To = c->FindState(tf.to);
    if (t.To < 0) at(where + ".to").Fail("unknown state \"" + tf.to + "\"");
    // Kept apart from the time, so that a written exit time of 0 still counts as one.
    t.HasExitTime = tf.exitTime.has_value();
    if (tf.exitTime) t.ExitTime = *tf.exitTime;
    t.ToSelf = tf.toSelf;
    for (size_t k = 0; k < tf.conditions.size(); ++k) {
      const ConditionFile& cf = tf.conditions[k];
      std::string cw = where + ".conditions[" + std::to_string(k) + "]";
      auto it = std::find_if(c->Parameters.begin(), c->Parameters.end(),
                             [&](const AnimParameter& p) { return p.Name == cf.parameter; });
      if (it == c->Parameters.end())
        at(cw + ".parameter").Fail("unknown parameter \"" + cf.parameter + "\"");
      AnimCondition cond;
      // The animator uses this index into its own list of values, so the order of Parameters must
      // not change afterwards.
      cond.Parameter = static_cast<int>(it - c->Parameters.begin());
      int tests = 0;
      // Goes through the four possible tests and counts those written. For an int parameter,
      // "greater": 2 sets Test to Greater, Value to 2 and tests to 1.
      for (auto [key, mode, value] : {std::tuple{"equals", AnimCondition::Mode::Equals, &cf.equals},
                                      {"notEqual", AnimCondition::Mode::NotEqual, &cf.notEqual},
                                      {"greater", AnimCondition::Mode::Greater, &cf.greater},
                                      {"less", AnimCondition::Mode::Less, &cf.less}}) {
        if (std::holds_alternative<std::monostate>(*value)) continue;
        ++tests;
        cond.Test = mode;
        // A bool takes just "equals" with true or false, so even "notEqual": false is refused. An
        // int takes the four tests with an int value. A trigger fits neither branch, so writing a
        // test for one fails.
        if (it->Type == AnimParameterType::Bool && mode == AnimCondition::Mode::Equals &&
            std::holds_alternative<bool>(*value)) {
          cond.Value = std::get<bool>(*value) ? 1 : 0;
        } else if (it->Type == AnimParameterType::Int && std::holds_alternative<int>(*value)) {
          cond.Value = std::get<int>(*value);
        } else {
          at(cw + "." + key)
              .Fail(std::string("does not fit the ") + TypeName(it->Type) + " parameter \"" +
                    cf.parameter + "\"");
        }
      }
      if (tests > 1) at(cw).Fail("one test a condition");
      // Only a trigger may stand without a test, since naming it is the whole condition.
      if (tests == 0 && it->Type != AnimParameterType::Trigger)
        at(cw).Fail("a condition on \"" + cf.parameter +
                    "\" needs a test (equals, notEqual, greater, less)");
      t.Conditions.push_back(cond);
    }
    c->Transitions.push_back(std::move(t));
  }
  // Clears the entry name, so that a later failure in this context is not blamed on the
  // controller's last entry.
  ctx.FieldName.clear();
  return c;
}

}  // namespace cj
