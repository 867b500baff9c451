// SPDX-License-Identifier: MIT
#include "fx/prefab_spawner.hpp"

#include <gtest/gtest.h>

#include "fx_harness.hpp"

namespace cj {
namespace {

// Looks at direct children only, so a copy placed under the spawner itself would not be counted.
size_t CountNamed(const Object& parent, const std::string& name) {
  size_t n = 0;
  for (auto& c : parent.Children()) n += c->Name() == name;
  return n;
}

TEST(PrefabSpawnerTest, TheCopyIsMadeOnTheSecondFrameOnceAtTheSpawnersPlace) {
  FxHarness f;
  f.Load(R"({"name": "Template", "position": [9, 9, 0], "rotation": 30, "scale": [3, 3, 1]},
            {"name": "Shelf", "position": [1, 0, 0], "children": [
              {"name": "Spot", "position": [2, 1, 0], "scale": [0.5, 0.5, 1],
               "components": [{"type": "PrefabSpawner", "Prefab": "@Template"}]}]})");
  Object* shelf = f.h.Find("Shelf");
  f.h.Step();
  EXPECT_EQ(CountNamed(*shelf, "Template"), 0u) << "the first frame only waits";
  EXPECT_TRUE(f.h.Find("Shelf/Spot")->ActiveSelf());
  f.h.Step();
  ASSERT_EQ(CountNamed(*shelf, "Template"), 1u);
  Transform& copy = shelf->FindChild("Template")->GetTransform();
  // Position and scale come from the spawner, not from the template's (9, 9) and 3.
  EXPECT_EQ(copy.LocalPosition(), Vec3(2, 1, 0));
  EXPECT_EQ(copy.LocalScale(), Vec3(0.5f, 0.5f, 1));
  EXPECT_NEAR(copy.LocalEulerAngles().z, 30, 1e-3) << "the rotation stays the template's";
  EXPECT_FALSE(f.h.Find("Shelf/Spot")->ActiveSelf());
  f.h.Find("Shelf/Spot")->SetActive(true);  // switched on again, it has nothing left to do
  f.h.Steps(3);
  EXPECT_EQ(CountNamed(*shelf, "Template"), 1u);
}

TEST(PrefabSpawnerTest, CopiesAPrefabFileAndWithoutOneStaysOnIdle) {
  FxHarness f;
  f.Load(
      R"({"name": "A", "components": [{"type": "PrefabSpawner", "Prefab": "prefabs/sandbox_star.prefab.json"}]},
            {"name": "B", "components": [{"type": "PrefabSpawner"}]})");
  // Four frames are well past the second, when a spawner with a prefab would have acted.
  f.h.Steps(4);
  EXPECT_NE(f.h.Find("SpawnedStar"), nullptr);
  EXPECT_TRUE(f.h.Find("B")->ActiveSelf());
  EXPECT_TRUE(f.h.Errors().empty());
}

}  // namespace
}  // namespace cj
