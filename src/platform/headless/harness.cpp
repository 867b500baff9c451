// SPDX-License-Identifier: MIT
#include "platform/headless/harness.hpp"

#include <nlohmann/json.hpp>

#include "runtime/core/trace.hpp"

namespace cj {

Harness::Harness() {
  _runtime.Log().SetCapture(true);
  _runtime.Log().SetEchoToStderr(false);
  _runtime.Trace().Parse("all");
  _runtime.Trace().SetCapture(true);
  _runtime.Trace().SetEchoToStdout(false);
  _runtime.Service<Registry>();
  _runtime.Service<InputState>();
  Loader().Install();
}

std::vector<Object*> Harness::Load(const std::string& sceneJson, const std::string& label) {
  // Malformed JSON throws in the parse, before anything is built.
  return Loader().BuildSceneJson(Json::parse(sceneJson), label);
}

void Harness::LoadScene(const std::string& name) {
  _runtime.ChangeScene(name);
}

// The texts are copies, so the result stays valid while later frames log more.
std::vector<std::string> Harness::Errors() const {
  std::vector<std::string> out;
  for (auto& l : _runtime_log().Captured())
    if (l.level == LogLevel::Error) out.push_back(l.text);
  return out;
}

bool Harness::TraceContains(std::string_view fragment) {
  // An empty fragment matches the first line, but gives false when nothing was traced.
  for (auto& l : TraceLines())
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace cj
