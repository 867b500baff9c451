// Every shipped scene loads and runs a few seconds without an error line.
#include <gtest/gtest.h>

#include "scene_harness.hpp"

namespace cj {
namespace {

TEST(SceneFiles, EachSceneLoadsAndRunsCleanly) {
  for (const char* name : {"Welcome", "Loading", "GameCuckoo", "GameTrains"}) {
    SceneHarness s;
    s.H.LoadScene(name);
    s.H.Steps(180);
    EXPECT_EQ(s.Current(), name);
    EXPECT_TRUE(s.H.Errors().empty()) << name << ": " << (s.H.Errors().empty() ? "" : s.H.Errors().front());
  }
}

}  // namespace
}  // namespace cj
