#include "runtime/anim/animator_controller.hpp"

#include <algorithm>

#include "runtime/anim/anim_json.hpp"
#include "runtime/core/errors.hpp"

namespace cj {

namespace {

using anim_json::CheckKeys;
using anim_json::Fail;

std::string String(const Json& j, const char* key, const std::string& file,
                   const std::string& where) {
  if (!j.contains(key) || !j[key].is_string()) Fail(file, where + "." + key, "expected a string");
  return j[key].get<std::string>();
}

const Json& Array(const Json& doc, const char* key, const std::string& file) {
  static const Json kEmpty = Json::array();
  if (!doc.contains(key)) return kEmpty;
  if (!doc[key].is_array()) Fail(file, key, "expected an array");
  return doc[key];
}

}  // namespace

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < States.size(); ++i)
    if (States[i].Name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name, AnimParameterType type) const {
  for (size_t i = 0; i < Parameters.size(); ++i)
    if (Parameters[i].Name == name && Parameters[i].Type == type) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const Json& doc,
                                                              const std::string& file,
                                                              const ClipLoader& loadClip) {
  auto c = std::make_shared<AnimatorController>();
  c->File = file;
  CheckKeys(doc, {"parameters", "states", "transitions", "defaultState"}, file, "controller");

  const Json& params = Array(doc, "parameters", file);
  for (size_t i = 0; i < params.size(); ++i) {
    std::string where = "parameters[" + std::to_string(i) + "]";
    CheckKeys(params[i], {"name", "type", "default"}, file, where);
    AnimParameter p;
    p.Name = String(params[i], "name", file, where);
    std::string type = String(params[i], "type", file, where);
    if (type == "bool") {
      p.Type = AnimParameterType::Bool;
    } else if (type == "int") {
      p.Type = AnimParameterType::Int;
    } else if (type == "trigger") {
      p.Type = AnimParameterType::Trigger;
    } else {
      Fail(file, where + ".type",
           "expected \"bool\", \"int\" or \"trigger\", got \"" + type + "\"");
    }
    if (params[i].contains("default")) {
      const Json& d = params[i]["default"];
      if (p.Type == AnimParameterType::Bool && d.is_boolean()) {
        p.Default = d.get<bool>() ? 1 : 0;
      } else if (p.Type == AnimParameterType::Int && d.is_number_integer()) {
        p.Default = d.get<int>();
      } else {
        Fail(file, where + ".default", "expected a default of the parameter's type");
      }
    }
    for (auto& other : c->Parameters)
      if (other.Name == p.Name) Fail(file, where, "a second parameter \"" + p.Name + "\"");
    c->Parameters.push_back(std::move(p));
  }

  const Json& states = Array(doc, "states", file);
  if (states.empty()) Fail(file, "states", "a controller needs at least one state");
  for (size_t i = 0; i < states.size(); ++i) {
    std::string where = "states[" + std::to_string(i) + "]";
    CheckKeys(states[i], {"name", "clip", "speed"}, file, where);
    AnimState s;
    s.Name = String(states[i], "name", file, where);
    if (c->FindState(s.Name) >= 0) Fail(file, where, "a second state \"" + s.Name + "\"");
    if (states[i].contains("speed")) {
      if (!states[i]["speed"].is_number()) Fail(file, where + ".speed", "expected a number");
      s.Speed = states[i]["speed"].get<float>();
    }
    if (states[i].contains("clip")) s.Clip = loadClip(String(states[i], "clip", file, where));
    c->States.push_back(std::move(s));
  }
  if (doc.contains("defaultState")) {
    if (!doc["defaultState"].is_string()) Fail(file, "defaultState", "expected a state name");
    c->DefaultState = c->FindState(doc["defaultState"].get<std::string>());
    if (c->DefaultState < 0)
      Fail(file, "defaultState",
           "unknown state \"" + doc["defaultState"].get<std::string>() + "\"");
  }

  const Json& transitions = Array(doc, "transitions", file);
  for (size_t i = 0; i < transitions.size(); ++i) {
    const Json& tj = transitions[i];
    std::string where = "transitions[" + std::to_string(i) + "]";
    CheckKeys(tj, {"from", "anyState", "to", "conditions", "exitTime", "toSelf"}, file, where);
    AnimTransition t;
    bool any = tj.value("anyState", false);
    if (any == tj.contains("from"))
      Fail(file, where, "a transition needs either \"from\" or \"anyState\": true");
    if (!any) {
      std::string from = String(tj, "from", file, where);
      t.From = c->FindState(from);
      if (t.From < 0) Fail(file, where + ".from", "unknown state \"" + from + "\"");
    }
    std::string to = String(tj, "to", file, where);
    t.To = c->FindState(to);
    if (t.To < 0) Fail(file, where + ".to", "unknown state \"" + to + "\"");
    if (tj.contains("exitTime")) {
      if (!tj["exitTime"].is_number()) Fail(file, where + ".exitTime", "expected a number");
      t.HasExitTime = true;
      t.ExitTime = tj["exitTime"].get<float>();
    }
    t.ToSelf = tj.value("toSelf", false);
    const Json& conds = tj.contains("conditions") ? tj["conditions"] : Json::array();
    if (!conds.is_array()) Fail(file, where + ".conditions", "expected an array");
    for (size_t k = 0; k < conds.size(); ++k) {
      const Json& cj = conds[k];
      std::string cw = where + ".conditions[" + std::to_string(k) + "]";
      CheckKeys(cj, {"parameter", "equals", "notEqual", "greater", "less"}, file, cw);
      std::string name = String(cj, "parameter", file, cw);
      auto it = std::find_if(c->Parameters.begin(), c->Parameters.end(),
                             [&](const AnimParameter& p) { return p.Name == name; });
      if (it == c->Parameters.end())
        Fail(file, cw + ".parameter", "unknown parameter \"" + name + "\"");
      AnimCondition cond;
      cond.Parameter = static_cast<int>(it - c->Parameters.begin());
      int tests = 0;
      for (auto [key, mode] : {std::pair{"equals", AnimCondition::Mode::Equals},
                               {"notEqual", AnimCondition::Mode::NotEqual},
                               {"greater", AnimCondition::Mode::Greater},
                               {"less", AnimCondition::Mode::Less}}) {
        if (!cj.contains(key)) continue;
        ++tests;
        cond.Test = mode;
        const Json& v = cj[key];
        if (it->Type == AnimParameterType::Bool && mode == AnimCondition::Mode::Equals &&
            v.is_boolean()) {
          cond.Value = v.get<bool>() ? 1 : 0;
        } else if (it->Type == AnimParameterType::Int && v.is_number_integer()) {
          cond.Value = v.get<int>();
        } else {
          Fail(file, cw + "." + key,
               "does not fit the " +
                   std::string(it->Type == AnimParameterType::Bool  ? "bool"
                               : it->Type == AnimParameterType::Int ? "int"
                                                                    : "trigger") +
                   " parameter \"" + name + "\"");
        }
      }
      if (tests > 1) Fail(file, cw, "one test a condition");
      if (tests == 0 && it->Type != AnimParameterType::Trigger)
        Fail(file, cw,
             "a condition on \"" + name + "\" needs a test (equals, notEqual, greater, less)");
      t.Conditions.push_back(cond);
    }
    c->Transitions.push_back(std::move(t));
  }
  return c;
}

}  // namespace cj
