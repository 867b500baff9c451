// SPDX-License-Identifier: MIT
#include "app/game_frame.hpp"

#include <fmt/format.h>

#include <vector>

#include "app/stop_signals.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {

GameFrame::GameFrame(Runtime& runtime, const AppOptions& options)
    : _runtime(runtime), _options(options) {
  if (!options.ScriptFile.empty()) _script = Script::Load(options.ScriptFile);
}

bool GameFrame::Run(float dt, FrameView& view) {
  if (int signal = StopSignal()) {
    _exitCode = 128 + signal;
    return false;
  }
  auto& input = _runtime.Service<InputState>();
  bool quit = false;
  std::vector<std::string> shots;
  for (auto& e :
       _script.Feed(_runtime.Time().TimeSinceStart() + dt, input, _runtime.MainCamera())) {
    if (e.What == ScriptEvent::Kind::Quit) quit = true;
    if (e.What == ScriptEvent::Kind::Screenshot) shots.push_back(e.Text);
  }
  if (_options.Demo) _demo.Feed(_runtime, dt);
  auto start = Clock::now();
  _runtime.Step(dt);
  auto stepped = Clock::now();
  _logicSeconds = std::chrono::duration<double>(stepped - start).count();
  if (_runtime.LastSceneLoadFailed()) {
    _exitCode = 1;
    return false;
  }
  view.Draw();
  _drawSeconds = std::chrono::duration<double>(Clock::now() - stepped).count();
  // a script's picture shows the frame at whose time it was due, even when the script quits then
  for (auto& path : shots) Shoot(view, path);
  // a headless demo ends when it has played both games
  if (_options.Headless && _options.Demo && _demo.Finished()) return false;
  return !quit;
}

FrameDue GameFrame::InputDue() const {
  if (_options.Demo) return FrameDue::Now();
  return FrameDue::StillFor(_script.NextEventAt() - _runtime.Time().TimeSinceStart());
}

void GameFrame::TraceTimes(double swapSeconds) {
  auto now = Clock::now();
  double whole = std::chrono::duration<double>(now - _lastLine).count();
  _lastLine = now;
  auto& trace = _runtime.Trace();
  if (!trace.Enabled(TraceCategory::Frame)) return;
  trace.Write(TraceCategory::Frame,
              fmt::format("{:.2f} {:.0f} {:.2f} {:.2f}", whole * 1e3, _logicSeconds * 1e6,
                          _drawSeconds * 1e3, swapSeconds * 1e3));
}

void GameFrame::Finish(FrameView& view) {
  if (!_options.Screenshot.empty()) Shoot(view, _options.Screenshot);
}

void GameFrame::Shoot(FrameView& view, const std::string& path) {
  std::string error;
  if (!view.SaveScreenshot(path, error)) {
    _runtime.Log().Error("Screenshot {0} not written: {1}", path, error);
    _exitCode = 1;
  }
}

}  // namespace cj
