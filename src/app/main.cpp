// SPDX-License-Identifier: MIT
// cuckoo-junction: the game's one binary.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/app_options.hpp"
#include "app/game_setup.hpp"
#include "app/stop_signals.hpp"
#include "app/windowed.hpp"
#include "runtime/core/runtime.hpp"

int main(int argc, char** argv) {
  // shared: in a browser page the frames run after main has returned
  auto options = std::make_shared<cj::AppOptions>();
  cj::AppOptions& o = *options;
  CLI::App app{"Cuckoo Junction: a game that teaches reading the clock", "cuckoo-junction"};
  app.set_version_flag("--version", std::string("cuckoo-junction ") + CJ_VERSION);
  std::string window;
  app.add_option("--scene", o.Scene, "Scene to open (default: the first of scenes/index.json)");
  app.add_option("--window", window, "Window size in pixels, WxH (default 1280x720)");
  app.add_flag("--fullscreen", o.Fullscreen, "Open full screen");
  app.add_flag("--mute", o.Mute, "No sound");
  app.add_option(
      "--data-dir", o.DataDir,
      "Read the game's data from DIR instead of the installed data (assets/ in a build tree)");
  app.add_option("--prefs-dir", o.PrefsDir, "Keep preferences in DIR");
  app.add_option("--seed", o.Seed, "Seed of the random generator");
  app.add_option("--device-language", o.DeviceLanguage,
                 "Stand-in for the device language (French, German...)");
  app.add_option("--device-time", o.DeviceTime, "Stand-in for the device's local time, HH:MM");
  app.add_flag("--headless", o.Headless, "Run without a window or sound device");
  app.add_option("--frames", o.Frames,
                 "Frames to run headless (default 600; with --demo, until the demo ends)")
      ->check(CLI::PositiveNumber);
  app.add_option("--dt", o.Dt, "Seconds per headless frame (default 1/60)")
      ->check(CLI::Range(0.0001, 1.0));
  app.add_option("--script", o.ScriptFile, "Scripted input, one event a line")
      ->check(CLI::ExistingFile);
  app.add_option(
      "--trace", o.TraceList,
      "Trace lines: audio,anim,scene,input,speech or all (the events); frame: one line a frame "
      "of its times");
  app.add_option("--screenshot", o.Screenshot, "Write a PNG of the last frame");
  app.add_flag("--demo", o.Demo, "The game plays itself");
  app.add_flag(
      "--debug-overlay", o.DebugOverlay,
      "Start with the debug overlay on (frame figures and debug panels; F1 or ` switches it)");
  app.add_option("--log-level", o.LogLevel, "info or error")
      ->check(CLI::IsMember({"info", "error"}));
  try {
    app.parse(argc, argv);
    if (!window.empty()) {
      int w = 0, h = 0;
      char x = 0, extra = 0;
      if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 64 ||
          h < 64 || w > 16384 || h > 16384)
        throw CLI::ValidationError("--window", "expected WxH between 64 and 16384, got " + window);
      o.WindowWidth = w;
      o.WindowHeight = h;
    }
    // a demo without a frame count plays to its end (it stops the run itself)
    if (o.Demo && app.count("--frames") == 0) o.Frames = cj::AppOptions::kDemoFrameLimit;
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "cuckoo-junction: %s (see --help)\n", e.what());
    return 2;
  }

  cj::InstallStopSignals();
  auto shared = std::make_shared<cj::Runtime>();
  cj::Runtime& runtime = *shared;
  if (std::string err = cj::SetUpRuntime(runtime, o); !err.empty()) {
    std::fprintf(stderr, "cuckoo-junction: %s\n", err.c_str());
    return 2;
  }
  try {
    if (o.Headless) return cj::RunHeadless(runtime, o);
    return cj::RunWindowed(shared, options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cuckoo-junction: %s\n", e.what());
    return 2;
  }
}
