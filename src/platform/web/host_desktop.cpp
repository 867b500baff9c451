// SPDX-License-Identifier: MIT
// The desktop: files on disk, threads, and a loop of our own.
#include <cstdlib>
#include <filesystem>

#include "platform/web/host.hpp"
#include "runtime/core/prefs.hpp"

namespace cj::host {

std::string DefaultDataDir() {
  return "";
}

std::string DefaultPrefsDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (std::filesystem::path(xdg) / "cuckoo-junction").string();
  const char* home = std::getenv("HOME");
  return (std::filesystem::path(home ? home : ".") / ".local/share/cuckoo-junction").string();
}

bool ThreadsAvailable() {
  return true;
}

void OpenPrefs(Prefs& prefs, const std::string& folder, Log& log) {
  prefs.Open(folder, &log);
}

void FetchDataOnDemand(Runtime&) {}

void RunFrames(const std::function<bool()>& frame, const std::function<void()>& finished) {
  while (frame()) {
  }
  finished();
}

}  // namespace cj::host
