// SPDX-License-Identifier: MIT
// The game's whole-process figures, each against the bare SDL2 + GL 3.3 window
// (bench/bare_window.cpp) measured in the same run: the game and the bare window are started one
// after the other, pair by pair, so that both see the same load of a shared machine. The figures
// are medians over CJ_PROCESS_RUNS pairs (default 5); a ratio is the median of the pairs' ratios.
//
// ProcessFirstFrame/<scene>/<sound|nosound>: from process start to the first frame drawn, as each
// program logs it ("First frame drawn N ms"), with SDL's dummy sound device and with the default
// drivers on a machine that has no sound device. ProcessIdle/<scene>: CPU (% of a core) over 5
// idle seconds after 2 seconds of warm-up, so that loading is not counted as idling, of the game
// muted and left untouched; and the peak resident memory of the whole run.
//
// They need a display, with a 60 Hz screen:
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./build/release/bench/cj_bench
//   --benchmark_filter=Process
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "process_run.hpp"

namespace {

using namespace process_run;
using Clock = std::chrono::steady_clock;

const char* const kScenes[] = {"Welcome", "GameCuckoo", "GameTrains"};
constexpr std::chrono::seconds kWarmUp{2};
constexpr std::chrono::seconds kIdle{5};
// the game quits, and the bare window stops, a second after the idle seconds are counted (a read
// of the CPU may come late on a loaded machine)
constexpr double kIdleRunSeconds = 8;

int Runs() {
  const char* runs = std::getenv("CJ_PROCESS_RUNS");
  int n = runs ? std::atoi(runs) : 0;
  return n > 0 ? n : 5;
}

bool HasDisplay(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return true;
  state.SkipWithError("needs a display: run under xvfb-run");
  return false;
}

std::string Seconds(double s) {
  std::ostringstream text;
  text << s;
  return text.str();
}

// The game opened on `scene`, quitting at `quitAt` seconds by its script.
struct GameCommand {
  TempFile script;
  std::vector<std::string> argv;
  GameCommand(const std::string& scene, double quitAt, bool mute)
      : script("at " + Seconds(quitAt) + " quit\n"),
        argv{NextToSelf("../cuckoo-junction").string(), "--scene", scene, "--script",
             script.Path()} {
    if (mute) argv.push_back("--mute");
  }
};

std::vector<std::string> BareCommand(double seconds) {
  return {NextToSelf("bare-window").string(), Seconds(seconds)};
}

std::string LastLine(const std::string& text) {
  auto end = text.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  auto start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

std::string Failed(const std::vector<std::string>& argv, const Exit& exit, const char* why) {
  std::string last = LastLine(exit.Stderr);
  return argv[0] + ": " + why + " (" + exit.How + ")" + (last.empty() ? "" : ": " + last);
}

// One run to its first frame: the milliseconds it logged, or why there are none in `error`. For
// the game, `soundDevice` says whether it must have opened a sound device, so that a variant
// never measures the other.
std::optional<double> FirstFrameMs(const std::vector<std::string>& argv,
                                   const std::vector<std::string>& env,
                                   std::optional<bool> soundDevice, std::string& error) {
  Child child(argv, env);
  if (!child.Started()) {
    error = child.Error();
    return std::nullopt;
  }
  Exit exit = child.Wait();
  static const std::regex line("First frame drawn ([0-9.]+) ms");
  std::smatch ms;
  if (!exit.Clean || !std::regex_search(exit.Stderr, ms, line)) {
    error = Failed(argv, exit, "no first frame");
    return std::nullopt;
  }
  const bool silent = exit.Stderr.find("No sound device") != std::string::npos;
  if (soundDevice && *soundDevice == silent) {
    error = argv[0] + (silent ? ": opened no sound device" : ": found a sound device") +
            ", so it cannot be measured " + (silent ? "with" : "without") + " one here";
    return std::nullopt;
  }
  return std::stod(ms[1]);
}

struct Idle {
  double CpuPercent = 0;
  double PeakMiB = 0;
};

// One run left untouched: its CPU over the idle seconds and its peak memory, or why there are
// none in `error`.
std::optional<Idle> IdleRun(const std::vector<std::string>& argv,
                            const std::vector<std::string>& env, std::string& error) {
  const auto start = Clock::now();
  Child child(argv, env);
  if (!child.Started()) {
    error = child.Error();
    return std::nullopt;
  }
  std::this_thread::sleep_until(start + kWarmUp);
  const auto before = child.CpuSeconds();
  const auto from = Clock::now();
  std::this_thread::sleep_until(from + kIdle);
  const auto after = child.CpuSeconds();
  const auto to = Clock::now();
  Exit exit = child.Wait();
  if (!exit.Clean || !before || !after) {
    const std::chrono::duration<double> late = to - start;
    const std::string why = "had exited " + Seconds(late.count()) + " s after its start";
    error = Failed(argv, exit, exit.Clean ? why.c_str() : "failed");
    return std::nullopt;
  }
  const std::chrono::duration<double> idle = to - from;
  return Idle{(*after - *before) * 100 / idle.count(), exit.PeakMiB};
}

void ProcessFirstFrame(benchmark::State& state, const std::string& scene, bool sound) {
  if (!HasDisplay(state)) return;
  // "nosound" keeps to the default drivers, which must find no device
  const auto env = Environment({{"SDL_AUDIODRIVER", sound ? "dummy" : nullptr}});
  GameCommand game(scene, 0, false);
  const auto bare = BareCommand(0);
  for (auto _ : state) {
    std::vector<double> gameMs, bareMs, ratios;
    std::string error;
    for (int i = 0; i < Runs(); ++i) {
      auto g = FirstFrameMs(game.argv, env, sound, error);
      auto b = g ? FirstFrameMs(bare, env, std::nullopt, error) : std::nullopt;
      if (!g || !b) break;
      gameMs.push_back(*g);
      bareMs.push_back(*b);
      ratios.push_back(*g / *b);
    }
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.counters["game_ms"] = Median(gameMs);
    state.counters["bare_ms"] = Median(bareMs);
    state.counters["ratio"] = Median(ratios);
  }
}

void ProcessIdle(benchmark::State& state, const std::string& scene) {
  if (!HasDisplay(state)) return;
  const auto env = Environment({});
  GameCommand game(scene, kIdleRunSeconds, true);
  const auto bare = BareCommand(kIdleRunSeconds);
  for (auto _ : state) {
    std::vector<double> cpu, bareCpu, cpuRatios, peak, barePeak, memoryRatios;
    std::string error;
    for (int i = 0; i < Runs(); ++i) {
      auto g = IdleRun(game.argv, env, error);
      auto b = g ? IdleRun(bare, env, error) : std::nullopt;
      if (!g || !b) break;
      cpu.push_back(g->CpuPercent);
      bareCpu.push_back(b->CpuPercent);
      cpuRatios.push_back(g->CpuPercent / b->CpuPercent);
      peak.push_back(g->PeakMiB);
      barePeak.push_back(b->PeakMiB);
      memoryRatios.push_back(g->PeakMiB / b->PeakMiB);
    }
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.counters["cpu_percent"] = Median(cpu);
    state.counters["bare_cpu_percent"] = Median(bareCpu);
    state.counters["cpu_ratio"] = Median(cpuRatios);
    state.counters["peak_mib"] = Median(peak);
    state.counters["bare_peak_mib"] = Median(barePeak);
    state.counters["memory_ratio"] = Median(memoryRatios);
  }
}

const bool kRegistered = [] {
  for (const char* scene : kScenes) {
    for (bool sound : {true, false}) {
      std::string name =
          std::string("BM_ProcessFirstFrame/") + scene + (sound ? "/sound" : "/nosound");
      benchmark::RegisterBenchmark(name.c_str(), ProcessFirstFrame, std::string(scene), sound)
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
    }
  }
  for (const char* scene : kScenes) {
    benchmark::RegisterBenchmark((std::string("BM_ProcessIdle/") + scene).c_str(), ProcessIdle,
                                 std::string(scene))
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
