// SPDX-License-Identifier: MIT
#include "fuzz_data_folder.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/game_components.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/data/assets.hpp"

namespace cj {

namespace fs = std::filesystem;

namespace {
fs::path MakeCopy() {
  std::string pattern = (fs::temp_directory_path() / "cj-fuzz-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
  if (!::mkdtemp(pattern.data())) std::abort();
  fs::path root = pattern;
  // The contents of assets land directly in root, so "anim/x" is found without an "assets/"
  // prefix.
  fs::copy(fs::path(CJ_SOURCE_DIR) / "assets", root, fs::copy_options::recursive);
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(FuzzDataFolder::Root(), ec);
  });
  return root;
}
}  // namespace

const fs::path& FuzzDataFolder::Root() {
  static const fs::path root = MakeCopy();
  return root;
}

void FuzzDataFolder::Write(const std::string& relative, const uint8_t* data, size_t size) {
  fs::path file = Root() / relative;
  fs::create_directories(file.parent_path());
  // Truncating keeps a longer earlier input from leaving its tail behind a shorter one.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void FuzzDataFolder::Prepare(Harness& harness) {
  RegisterGameComponents(harness.Reg());
  harness.Rt().Service<Assets>().SetRoot(Root());
}

}  // namespace cj
