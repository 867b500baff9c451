// SPDX-License-Identifier: MIT
#pragma once
// The command line of cuckoo-junction.
#include <optional>
#include <string>

namespace cj {

struct AppOptions {
  std::string Scene;  // empty: the first scene of scenes/index.json
  int WindowWidth = 1280;
  int WindowHeight = 720;
  bool Fullscreen = false;
  bool Mute = false;
  std::string DataDir;
  std::string PrefsDir;
  std::optional<unsigned> Seed;
  std::string DeviceLanguage;
  std::string DeviceTime;
  bool Headless = false;
  long long Frames = 600;
  // the most frames a headless demo runs when no count is given: 30 minutes of game time
  static constexpr long long kDemoFrameLimit = 30LL * 60 * 60;
  double Dt = 1.0 / 60.0;
  std::string ScriptFile;
  std::string TraceList;
  std::string Screenshot;
  bool Demo = false;
  bool DebugOverlay = false;
  std::string LogLevel = "info";
};

}  // namespace cj
