// SPDX-License-Identifier: MIT
#include "runtime/data/assets.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace cj {
namespace {

namespace fs = std::filesystem;

// An installed binary reads share/cuckoo-junction of its own prefix, wherever that prefix was
// unpacked; a prefix without the game's scene index (a build tree) is not taken for one.
TEST(AssetsTest, InstalledRootIsTheDataOfTheBinarysPrefix) {
  auto prefix = fs::temp_directory_path() / ("cj_prefix_" + std::to_string(::getpid())) / "usr";
  fs::remove_all(prefix.parent_path());
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share/cuckoo-junction/scenes");
  auto binary = prefix / "bin/cuckoo-junction";

  EXPECT_EQ(Assets::InstalledRoot(binary), std::nullopt)
      << "a data folder without scenes/index.json";
  std::ofstream(prefix / "share/cuckoo-junction/scenes/index.json") << R"({"scenes": ["Welcome"]})";
  EXPECT_EQ(Assets::InstalledRoot(binary), prefix / "share/cuckoo-junction");
  EXPECT_EQ(Assets::InstalledRoot(prefix / "lib/cuckoo/cuckoo-junction"), std::nullopt)
      << "another prefix";

  fs::remove_all(prefix.parent_path());
}

}  // namespace
}  // namespace cj
