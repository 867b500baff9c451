// SPDX-License-Identifier: MIT
// One frame of the clock while a finger turns the minute hand: the touch keeper polls and
// raises the drag, the hand dragging turns the hand, the connector counts and hands the time
// to the hour trigger, which turns the hour hand and, on changes, switches the hour numbers,
// clicks and raises the minute event. The finger moves a third of a minute each frame, so an
// hour passes every 180 frames.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "clock/clock_components.hpp"
#include "clock/clock_hand_connector.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/core/trace.hpp"

namespace {

using namespace cj;

std::string ClockScene() {
  std::string numbers, refs;
  for (int i = 0; i < 12; ++i) {
    numbers += fmt::format(R"({}{{"name": "N{}", "components": [{{"type": "Animator"}}]}})",
                           i ? "," : "", i);
    refs += fmt::format(R"({}"@Clock/Numbers/N{}")", i ? "," : "", i);
  }
  std::string scene = R"({"objects": [
    {"name": "Input", "components": [{"type": "TouchKeeper"}]},
    {"name": "Clock", "children": [
      {"name": "Sounds", "children": [
        {"name": "HourClick", "components": [{"type": "AudioSource", "Clip": "sounds/hour_click.ogg"}]},
        {"name": "MinuteClick", "components": [{"type": "AudioSource", "Clip": "sounds/minute_click.ogg"}]}]},
      {"name": "Player", "components": [{"type": "SoundPlayer", "Root": "@Clock/Sounds"}]},
      {"name": "Cuckoo", "components": [{"type": "Animator"}]},
      {"name": "Numbers", "children": [NUMBERS]},
      {"name": "Dial", "layer": 8, "components": [{"type": "CircleCollider2D", "Radius": 3},
        {"type": "AngleSetter", "Rotatee": "@Clock/Dial/MinuteHand"}], "children": [
        {"name": "HourHand", "components": [{"type": "HourTrigger", "Cuckoo": "@Clock/Cuckoo",
          "HourNumbers": [REFS], "SoundPlayer": "@Clock/Player"}]},
        {"name": "MinuteHand", "rotation": 60, "components": [{"type": "ClockHandConnector",
          "HourHand": "@Clock/Dial/HourHand", "ProximityAngle": 6, "ProximityTime": 1.5}]}]}]}]})";
  scene.replace(scene.find("NUMBERS"), 7, numbers);
  scene.replace(scene.find("REFS"), 4, refs);
  return scene;
}

// `sleepMs` before each timed frame: in a window the step follows the wait for the display, with
// the caches cold; ClockFrameAfterSleep measures that case, ClockFrame the hot loop.
void ClockFrames(benchmark::State& state, int sleepMs) {
  Harness h;
  RegisterClockComponents(h.Reg());
  h.Load(ClockScene());
  // a frame of play writes neither trace nor log lines to keep
  h.Rt().Trace().Parse("");
  h.Log().SetCapture(false);
  h.Step();

  auto fingerAt = [&h](float minute) {
    float a = (90.0f - 6.0f * minute) * kDeg2Rad;
    return h.WorldToScreen({2.0f * std::cos(a), 2.0f * std::sin(a)});
  };
  float minute = 50.25f;
  h.Input().FingerDown(1, fingerAt(minute));
  h.Step();
  // the finger must really turn the clock: an hour in 180 frames
  auto* connector = h.Get<ClockHandConnector>("Clock/Dial/MinuteHand");
  const int startHour = connector->CountedHour();
  for (int i = 0; i < 180; ++i) {
    minute += 1.0f / 3.0f;
    h.Input().FingerMove(1, fingerAt(minute));
    h.Step();
  }
  if (connector->CountedHour() != (startHour + 1) % 24) {
    state.SkipWithError("the dragged hand did not turn the clock");
    return;
  }
  for (auto _ : state) {
    if (sleepMs > 0) {
      state.PauseTiming();
      std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
      state.ResumeTiming();
    }
    minute += 1.0f / 3.0f;
    h.Input().FingerMove(1, fingerAt(minute));
    h.Step();
  }
  state.counters["hours turned"] = static_cast<double>((minute - 50.25f) / 60.0f);
  benchmark::DoNotOptimize(connector->GetSimpleTime());
}
void ClockFrame(benchmark::State& state) {
  ClockFrames(state, 0);
}
void ClockFrameAfterSleep(benchmark::State& state) {
  ClockFrames(state, 16);
}
BENCHMARK(ClockFrame);
BENCHMARK(ClockFrameAfterSleep)->Iterations(300);

}  // namespace
