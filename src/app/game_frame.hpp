// SPDX-License-Identifier: MIT
#pragma once
// One frame of the game, the same in a window and headless, so that a script, a screenshot or a
// quit behaves alike in both: the script's and the demo's input for this frame's time, the
// runtime's step (physics steps, updates, timers, animation, end of frame), the picture, then
// the screenshots due at this frame's time, then a quit.
#include <chrono>
#include <string>

#include "app/app_options.hpp"
#include "app/demo_player.hpp"
#include "runtime/core/frame_due.hpp"
#include "runtime/input/script.hpp"

namespace cj {

class Runtime;

// Where the frames go: a window draws every frame; a headless run draws only for pictures.
class FrameView {
 public:
  virtual ~FrameView() = default;
  // After the step: shows the frame (a window), or nothing.
  virtual void Draw() = 0;
  // Writes the frame as it stands as a PNG; false with the reason in `error`.
  virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
};

class GameFrame {
 public:
  // Reads --script (a malformed file throws before anything runs) and --demo.
  GameFrame(Runtime& runtime, const AppOptions& options);

  const Script& GetScript() const { return _script; }
  // When input from the script or the demo is next due, which wakes no window as input does: a
  // script's next event is due at its time, the demo's fingers in every frame.
  FrameDue InputDue() const;
  // Runs one frame of `dt` seconds through `view`. False when the game should stop: the script
  // quit, or a scene failed to load (the exit code is then 1).
  bool Run(float dt, FrameView& view);
  // After the frame reached the screen: with --trace frame, the line "trace frame <whole ms>
  // <logic us> <draw ms> <swap ms>", the whole being the time since the previous frame's line
  // (events, logic, drawing, swap and any wait); `swapSeconds` is what showing it took.
  void TraceTimes(double swapSeconds);
  // The end of the run: the --screenshot picture of the last frame.
  void Finish(FrameView& view);
  // 0, or 1 once a scene failed to load or a picture could not be written.
  int ExitCode() const { return _exitCode; }

 private:
  void Shoot(FrameView& view, const std::string& path);

  Runtime& _runtime;
  const AppOptions& _options;
  Script _script;
  DemoPlayer _demo;
  int _exitCode = 0;
  using Clock = std::chrono::steady_clock;
  Clock::time_point _lastLine = Clock::now();
  double _logicSeconds = 0;
  double _drawSeconds = 0;
};

}  // namespace cj
