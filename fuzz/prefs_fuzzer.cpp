// SPDX-License-Identifier: MIT
// Preferences: whatever prefs.json holds, opening it never fails, and what was read is written
// back so that the next start reads the same values.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "campaign_mutator.hpp"
#include "fuzz_data_folder.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/prefs.hpp"

CJ_CAMPAIGN_MUTATOR("")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  static const fs::path folder = cj::FuzzDataFolder::Root() / "prefs";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  std::ofstream(folder / "prefs.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  cj::Log log;
  log.SetCapture(true);
  log.SetEchoToStderr(false);
  cj::Prefs first;
  first.Open(folder, &log);
  int starts = first.GetInt("NumStarts");
  std::string language = first.GetString("Language");
  first.SetInt("NumStarts", starts);

  cj::Prefs second;
  second.Open(folder, &log);
  if (second.GetInt("NumStarts") != starts || second.GetString("Language") != language)
    std::abort();
  return 0;
}
