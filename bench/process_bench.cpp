// SPDX-License-Identifier: MIT
// The game's whole-process figures, each against the bare SDL2 + GL 3.3 window
// (bench/bare_window.cpp) measured in the same run: the game and the bare window are started one
// after the other, pair by pair, so that both see the same load of a shared machine. The figures
// are medians over CJ_PROCESS_RUNS pairs (default 7); a ratio is the median of the pairs' ratios.
// Each also gives the load average (one minute) as it started and as it ended.
//
// ProcessDrag/GameCuckoo: a finger turns the minute hand for six seconds (a third of a minute a
// frame), the game tracing its frames (--trace frame); the whole frame's 50th and 99th
// percentile (events, logic, draw, swap and the wait for the next frame) against the paced bare
// window's over the same seconds, the frame logic's (Runtime::Step), and the logic's and
// drawing's together (the frame's work before the swap). With CJ_FRAME_TIMES set
// to a file, every whole frame of both goes there, one "game|bare <ms>" a line, for a histogram.
// ProcessFirstFrame/<scene>/<dummy|server|nosound>: from process start to the first frame drawn,
// as each program logs it ("First frame drawn N ms"), with SDL's dummy sound device, with a sound
// server of the bench's own playing into a null sink (bench/sound_server.hpp), and with the
// default drivers on a machine that has no sound device. ProcessIdle/<scene>: CPU (% of a core)
// over 5 idle seconds after 2 seconds of warm-up, so that loading is not counted as idling, of
// the game muted and left untouched; and the peak resident memory of the whole run, against the
// bare window's and against the textured window's (bench/textured_window.cpp) keeping as many
// bytes of textures as the scene's first frame uploads (measured here on SDL's offscreen driver).
//
// The game keeps its preferences in a temporary folder (as its third start: no tutorial). They
// need a display, with a 60 Hz screen:
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./build/release/bench/cj_bench
//   --benchmark_filter=Process
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game_components.hpp"
#include "platform/headless/harness.hpp"
#include "platform/sdl/offscreen_view.hpp"
#include "process_run.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/data/assets.hpp"
#include "sound_server.hpp"

namespace {

using namespace process_run;
using Clock = std::chrono::steady_clock;

const char* const kScenes[] = {"Welcome", "GameCuckoo", "GameTrains"};
constexpr std::chrono::seconds kWarmUp{2};
constexpr std::chrono::seconds kIdle{5};
// the game quits, and the bare window stops, a second after the idle seconds are counted (a read
// of the CPU may come late on a loaded machine)
constexpr double kIdleRunSeconds = 8;
// the drag: the finger goes down at 1 s and turns the hand until 7 s; the frames counted are
// those between 1.25 s and 6.9 s, when it is moving
constexpr double kDragFrom = 1, kDragTo = 7, kCountFrom = 1.25, kCountTo = 6.9,
                 kDragRunSeconds = 7.2;

// The video driver this process was started with: a benchmark of this binary may set SDL's
// offscreen driver for itself, and the programs measured must not inherit it.
const char* const kVideoDriver = [] {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  static const std::string kept = driver ? driver : "";
  return driver ? kept.c_str() : nullptr;
}();

int Runs() {
  const char* runs = std::getenv("CJ_PROCESS_RUNS");
  int n = runs ? std::atoi(runs) : 0;
  return n > 0 ? n : 7;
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

// The environment of a measured program: this one's, with `changes` and the video driver this
// process started with.
std::vector<std::string> ChildEnvironment(
    std::vector<std::pair<std::string, const char*>> changes) {
  changes.emplace_back("SDL_VIDEODRIVER", kVideoDriver);
  return Environment(changes);
}

// A folder of preferences that makes each start the game's third (no tutorial), removed with the
// object.
class PrefsFolder {
 public:
  PrefsFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "cj_prefs_XXXXXX").string();
    if (!mkdtemp(folder.data())) return;
    _path = folder;
    std::ofstream(_path + "/prefs.json") << "{\"NumStarts\": 2}\n";
  }
  ~PrefsFolder() {
    if (!_path.empty()) std::filesystem::remove_all(_path);
  }
  PrefsFolder(const PrefsFolder&) = delete;
  PrefsFolder& operator=(const PrefsFolder&) = delete;
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

// The game opened on `scene`, playing `script` (which quits it).
struct GameCommand {
  PrefsFolder prefs;
  TempFile script;
  std::vector<std::string> argv;
  GameCommand(const std::string& scene, const std::string& scriptText,
              std::vector<std::string> extra = {})
      : script(scriptText),
        argv{NextToSelf("../cuckoo-junction").string(),
             "--scene",
             scene,
             "--script",
             script.Path(),
             "--prefs-dir",
             prefs.Path()} {
    argv.insert(argv.end(), extra.begin(), extra.end());
  }
};

std::string QuitAt(double seconds) {
  return "at " + Seconds(seconds) + " quit\n";
}

std::vector<std::string> BareCommand(double seconds, bool traceFrames = false) {
  std::vector<std::string> argv{NextToSelf("bare-window").string(), Seconds(seconds)};
  if (traceFrames) argv.insert(argv.end(), {"1280x720", "frames"});
  return argv;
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

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(values.size())));
  return values[std::min(values.size() - 1, at > 0 ? at - 1 : 0)];
}

// Runs the pairs: `measure` runs one pair and gives false, with `error` set, to stop.
template <class Measure>
void Pairs(benchmark::State& state, Measure&& measure) {
  const double loadStart = LoadAverage();
  std::string error;
  for (int i = 0; i < Runs(); ++i)
    if (!measure(error)) break;
  if (!error.empty()) state.SkipWithError(error.c_str());
  state.counters["load_start"] = loadStart;
  state.counters["load_end"] = LoadAverage();
}

// ---------------------------------------------------------------- first frame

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

enum class Sound { Dummy, Server, None };

void ProcessFirstFrame(benchmark::State& state, const std::string& scene, Sound sound) {
  if (!HasDisplay(state)) return;
  std::optional<SoundServer> server;
  std::vector<std::pair<std::string, const char*>> changes;
  if (sound == Sound::Dummy) changes = {{"SDL_AUDIODRIVER", "dummy"}};
  if (sound == Sound::Server) {
    server.emplace();
    if (!server->Error().empty()) return state.SkipWithError(server->Error().c_str());
    changes = server->ClientEnvironment();
  }
  // "nosound" keeps to the default drivers, which must find no device
  if (sound == Sound::None) changes = {{"SDL_AUDIODRIVER", nullptr}};
  const auto env = ChildEnvironment(changes);
  GameCommand game(scene, QuitAt(0));
  const auto bare = BareCommand(0);
  for (auto _ : state) {
    std::vector<double> gameMs, bareMs, ratios;
    Pairs(state, [&](std::string& error) {
      auto g = FirstFrameMs(game.argv, env, sound != Sound::None, error);
      auto b = g ? FirstFrameMs(bare, env, std::nullopt, error) : std::nullopt;
      if (!g || !b) return false;
      gameMs.push_back(*g);
      bareMs.push_back(*b);
      ratios.push_back(*g / *b);
      return true;
    });
    state.counters["game_ms"] = Median(gameMs);
    state.counters["bare_ms"] = Median(bareMs);
    state.counters["ratio"] = Median(ratios);
  }
}

// ---------------------------------------------------------------- idle and memory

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

// The MiB of textures that `scene`'s first frames upload in a 1280x720 window (the game's),
// drawn here on SDL's offscreen driver; 0 where no GL context can be made.
double SceneTextureMiB(const std::string& scene) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  double mib = 0;
  {
    cj::Harness h;
    cj::RegisterGameComponents(h.Reg());
    h.Rt().Service<cj::Assets>().SetRoot(cj::Assets::DefaultRoot());
    h.Rt().Trace().Parse("");
    h.Log().SetCapture(false);
    std::string error;
    if (auto view = cj::OffscreenView::Open(h.Rt(), 1280, 720, error)) {
      h.LoadScene(scene);
      for (int frame = 0; frame < 30; ++frame) {
        h.Step();
        view->View().Draw();
      }
      mib = static_cast<double>(view->View().Renderer().TextureBytes()) / (1024.0 * 1024.0);
    }
  }
  if (kVideoDriver)
    setenv("SDL_VIDEODRIVER", kVideoDriver, 1);
  else
    unsetenv("SDL_VIDEODRIVER");
  return mib;
}

// Peak memory of the textured window keeping `mib` of textures for a few seconds.
std::optional<double> TexturedPeakMiB(double mib, const std::vector<std::string>& env,
                                      std::string& error) {
  const std::vector<std::string> argv{NextToSelf("textured-window").string(), "3",
                                      std::to_string(static_cast<int>(std::lround(mib)))};
  Child child(argv, env);
  if (!child.Started()) {
    error = child.Error();
    return std::nullopt;
  }
  Exit exit = child.Wait();
  if (!exit.Clean) {
    error = Failed(argv, exit, "failed");
    return std::nullopt;
  }
  return exit.PeakMiB;
}

void ProcessIdle(benchmark::State& state, const std::string& scene) {
  if (!HasDisplay(state)) return;
  const auto env = ChildEnvironment({});
  const double textureMiB = SceneTextureMiB(scene);
  GameCommand game(scene, QuitAt(kIdleRunSeconds), {"--mute"});
  const auto bare = BareCommand(kIdleRunSeconds);
  for (auto _ : state) {
    std::vector<double> cpu, bareCpu, cpuRatios, peak, barePeak, memoryRatios, texturedPeak,
        texturedRatios;
    Pairs(state, [&](std::string& error) {
      auto g = IdleRun(game.argv, env, error);
      auto b = g ? IdleRun(bare, env, error) : std::nullopt;
      auto t = b ? TexturedPeakMiB(textureMiB, env, error) : std::nullopt;
      if (!g || !b || !t) return false;
      cpu.push_back(g->CpuPercent);
      bareCpu.push_back(b->CpuPercent);
      cpuRatios.push_back(g->CpuPercent / b->CpuPercent);
      peak.push_back(g->PeakMiB);
      barePeak.push_back(b->PeakMiB);
      memoryRatios.push_back(g->PeakMiB / b->PeakMiB);
      texturedPeak.push_back(*t);
      texturedRatios.push_back(g->PeakMiB / *t);
      return true;
    });
    state.counters["cpu_percent"] = Median(cpu);
    state.counters["bare_cpu_percent"] = Median(bareCpu);
    state.counters["cpu_ratio"] = Median(cpuRatios);
    state.counters["peak_mib"] = Median(peak);
    state.counters["bare_peak_mib"] = Median(barePeak);
    state.counters["memory_ratio"] = Median(memoryRatios);
    state.counters["texture_mib"] = textureMiB;
    state.counters["textured_peak_mib"] = Median(texturedPeak);
    state.counters["textured_memory_ratio"] = Median(texturedRatios);
  }
}

// ---------------------------------------------------------------- a finger turning the hand

// The drag as a script: GameCuckoo at 10:50, a finger on the minute hand at 1 s, turning it a
// third of a minute a frame around the dial (world units) until 7 s, then lifted.
std::string DragScript() {
  const double dialX = -2.5, dialY = 0.379, radius = 1.2;
  std::ostringstream script;
  script.setf(std::ios::fixed);
  script.precision(4);
  auto at = [&](double t, const char* what, double minute) {
    const double a = (90.0 - 6.0 * minute) * 3.14159265358979 / 180.0;
    script << "at " << t << " touch 1 " << what << " world " << dialX + radius * std::cos(a) << " "
           << dialY + radius * std::sin(a) << "\n";
  };
  double minute = 50;
  at(kDragFrom, "down", minute);
  const int frames = static_cast<int>(std::lround((kDragTo - kDragFrom) * 60));
  for (int i = 1; i <= frames; ++i) at(kDragFrom + i / 60.0, "move", minute += 1.0 / 3.0);
  at(kDragTo + 0.05, "up", minute);
  script << QuitAt(kDragRunSeconds);
  return script.str();
}

struct Frames {
  std::vector<double> wholeMs, logicUs, workMs;  // work: logic and drawing, not the swap
};

// The "trace frame" lines of `text` that fall in the counted seconds, by the sum of the whole
// frames before them.
Frames CountedFrames(const std::string& text) {
  Frames frames;
  std::istringstream lines(text);
  double time = 0;
  bool first = true;
  for (std::string line; std::getline(lines, line);) {
    double whole = 0, logic = 0, draw = 0, swap = 0;
    if (std::sscanf(line.c_str(), "trace frame %lf %lf %lf %lf", &whole, &logic, &draw, &swap) != 4)
      continue;
    // the first line's whole counts from the program's start, not from a frame
    if (first) {
      first = false;
      continue;
    }
    time += whole / 1000;
    if (time < kCountFrom || time > kCountTo) continue;
    frames.wholeMs.push_back(whole);
    frames.logicUs.push_back(logic);
    frames.workMs.push_back(logic / 1000 + draw);
  }
  return frames;
}

std::optional<Frames> DragRun(const std::vector<std::string>& argv,
                              const std::vector<std::string>& env, bool mustTurnTheHand,
                              std::string& error) {
  Child child(argv, env);
  if (!child.Started()) {
    error = child.Error();
    return std::nullopt;
  }
  Exit exit = child.Wait();
  Frames frames = CountedFrames(exit.Stdout);
  if (!exit.Clean || frames.wholeMs.size() < 60) {
    error = Failed(argv, exit, "traced too few frames");
    return std::nullopt;
  }
  // the hand clicks a minute at a time as the finger turns it
  size_t clicks = 0;
  for (size_t at = 0; (at = exit.Stdout.find("Sounds/MinuteClick", at)) != std::string::npos; ++at)
    ++clicks;
  if (mustTurnTheHand && clicks < 10) {
    error = argv[0] + ": the finger did not turn the hand (" + std::to_string(clicks) +
            " clicks): " + LastLine(exit.Stderr);
    return std::nullopt;
  }
  return frames;
}

void ProcessDrag(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const auto env = ChildEnvironment({{"SDL_AUDIODRIVER", "dummy"}});
  GameCommand game("GameCuckoo", DragScript(),
                   {"--device-time", "10:50", "--trace", "frame,audio"});
  const auto bare = BareCommand(kDragRunSeconds, true);
  const char* timesPath = std::getenv("CJ_FRAME_TIMES");
  std::ofstream times;
  if (timesPath) times.open(timesPath);
  for (auto _ : state) {
    std::vector<double> p50, p99, bareP50, bareP99, ratios, logicP50, logicP99, workP99;
    Pairs(state, [&](std::string& error) {
      auto g = DragRun(game.argv, env, true, error);
      auto b = g ? DragRun(bare, env, false, error) : std::nullopt;
      if (!g || !b) return false;
      p50.push_back(Percentile(g->wholeMs, 50));
      p99.push_back(Percentile(g->wholeMs, 99));
      bareP50.push_back(Percentile(b->wholeMs, 50));
      bareP99.push_back(Percentile(b->wholeMs, 99));
      ratios.push_back(p99.back() / bareP99.back());
      logicP50.push_back(Percentile(g->logicUs, 50));
      logicP99.push_back(Percentile(g->logicUs, 99));
      workP99.push_back(Percentile(g->workMs, 99));
      for (double ms : g->wholeMs) times << "game " << ms << "\n";
      for (double ms : b->wholeMs) times << "bare " << ms << "\n";
      return true;
    });
    state.counters["whole_p50_ms"] = Median(p50);
    state.counters["whole_p99_ms"] = Median(p99);
    state.counters["bare_p50_ms"] = Median(bareP50);
    state.counters["bare_p99_ms"] = Median(bareP99);
    state.counters["p99_ratio"] = Median(ratios);
    state.counters["logic_p50_us"] = Median(logicP50);
    state.counters["logic_p99_us"] = Median(logicP99);
    state.counters["work_p99_ms"] = Median(workP99);
  }
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("BM_ProcessDrag/GameCuckoo", ProcessDrag)
      ->Iterations(1)
      ->Unit(benchmark::kSecond);
  const std::pair<Sound, const char*> sounds[] = {
      {Sound::Dummy, "dummy"}, {Sound::Server, "server"}, {Sound::None, "nosound"}};
  for (const char* scene : kScenes) {
    for (const auto& [sound, name] : sounds) {
      benchmark::RegisterBenchmark(
          (std::string("BM_ProcessFirstFrame/") + scene + "/" + name).c_str(), ProcessFirstFrame,
          std::string(scene), sound)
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
