// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/harness.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/data/type_builder.hpp"

namespace cj {
namespace {

struct Needle : Component {
  float ProximityAngle = 0;  // degrees
  Ref<Object> Target;
  // JSON gives an object path here as well, but the field receives the component of this type
  // found on that object.
  Ref<Needle> Partner;
  AssetPath Picture;
  std::vector<int> Steps;
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registration has to precede any load, because a type the registry does not know is a load
    // error.
    h.Reg()
        .Add<Needle>("Needle")
        .Field("ProximityAngle", &Needle::ProximityAngle)
        .Field("Target", &Needle::Target)
        .Field("Partner", &Needle::Partner)
        .Field("Picture", &Needle::Picture)
        .Field("Steps", &Needle::Steps);
  }
  Harness h;
};

TEST_F(SceneLoaderTest, ReadsPlacementFieldsAndReferences) {
  // "@Clock" is looked up from the top of the scene, while "@../Other" starts at the object
  // holding the component: up from Hand to Clock, then down to Other. Other comes later in the
  // file than Hand, so the reference can be settled only once both exist.
  h.Load(R"({"camera": {"size": [20, 10]}, "objects": [
    {"name": "Clock", "position": [1, 2, 0], "rotation": 90, "scale": 2, "children": [
      {"name": "Hand", "components": [{"type": "Needle", "ProximityAngle": 7.5, "Target": "@Clock",
        "Partner": "@../Other", "Picture": "art/clock/hand.svg", "Steps": [1, 2, 3]}]},
      {"name": "Other", "components": [{"type": "Needle"}]}]}]})");
  auto* n = h.Get<Needle>("Clock/Hand");
  ASSERT_NE(n, nullptr);
  EXPECT_FLOAT_EQ(n->ProximityAngle, 7.5f);
  EXPECT_EQ(n->Target.Get(), h.Find("Clock"));
  EXPECT_EQ(n->Partner.Get(), h.Get<Needle>("Clock/Other"));
  EXPECT_EQ(n->Picture.Path, "art/clock/hand.svg");
  EXPECT_EQ(n->Steps, (std::vector<int>{1, 2, 3}));
  EXPECT_NEAR(h.Find("Clock")->GetTransform().LocalEulerAngles().z, 90, 1e-3f);
  EXPECT_FLOAT_EQ(h.Rt().MainCamera().DesignSize.x, 20);
}

TEST_F(SceneLoaderTest, BadFilesFailWithOneLineNamingFileObjectAndField) {
  // The two failing Partner paths differ in cause: "@A/../.." climbs above the top of the scene
  // and finds no object, while "@C" finds one that lacks a Needle.
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "bad.json: A: Nope: unknown component type"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Needle", "Speed": 1}]}]})",
       "bad.json: A: Needle.Speed: unknown field"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Needle", "ProximityAngle": "far"}]}]})",
       "bad.json: A: Needle.ProximityAngle: expected a number, got a string"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Needle", "Target": "@Nowhere"}]}]}]})",
       "bad.json: A/B: Needle.Target: no object at @Nowhere"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Needle", "Partner": "@A/../.."}]}, {"name": "C"}]})",
       "bad.json: A: Needle.Partner: no object at @A/../.."},
      {R"({"objects": [{"name": "A", "components": [{"type": "Needle", "Partner": "@C"}]}, {"name": "C"}]})",
       "bad.json: A: Needle.Partner: the object at @C has no component of the field's type"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Needle", "Picture": "../../etc/passwd"}]}]})",
       "bad.json: A: Needle.Picture: asset path leaves assets/: ../../etc/passwd"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Needle", "Picture": "/etc/passwd"}]}]})",
       "bad.json: A: Needle.Picture: asset path must be relative to assets/: /etc/passwd"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Needle", "Steps": [1, "x"]}]}]})",
       "bad.json: A: Needle.Steps[1]: expected a whole number, got a string"},
      {R"({"objects": [{"name": "A", "spin": 3}]})", "bad.json: A: spin: unknown field"},
      {R"({"objects": [{"name": "A", "children": {"name": "B"}}]})",
       "bad.json: A: children: expected an array, got an object"},
  };
  for (auto& c : cases) {
    // The harness is shared by the cases, so the count is taken anew before each load. A reference
    // error can surface after objects were made, and those must be gone again.
    size_t rootsBefore = h.Rt().Roots().size();
    try {
      h.Load(c.json, "bad.json");
      // Unlike FAIL, this does not return, so the remaining cases still run.
      ADD_FAILURE() << "loaded: " << c.json;
    } catch (const LoadError& e) {
      // The whole message is compared, so a change of wording in the loader has to be repeated in
      // the table.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(h.Rt().Roots().size(), rootsBefore) << "nothing of a failed scene stays: " << c.json;
  }
}

TEST_F(SceneLoaderTest, MalformedSceneFileAndPrefabOverrides) {
  EXPECT_THROW(h.LoadScene("NoSuchScene"), LoadError);
  auto dir = std::filesystem::temp_directory_path() / ("cj_loader_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "scenes");
  std::filesystem::create_directories(dir / "prefabs");
  // The text stops inside the array, so parsing itself fails before any object is described.
  std::ofstream(dir / "scenes/Broken.scene.json") << "{\"objects\": [";
  std::ofstream(dir / "prefabs/hand.prefab.json")
      << R"({"name": "Hand", "components": [{"type": "Needle", "ProximityAngle": 1}], "children": [{"name": "Tip"}]})";
  // The instance renames the prefab's root to Big, and its Needle entry replaces the angle 1 with
  // 9. The child Tip is not mentioned and must survive, hence the lookup of Big/Tip below.
  std::ofstream(dir / "scenes/Uses.scene.json")
      << R"({"objects": [{"prefab": "prefabs/hand.prefab.json", "name": "Big",
             "components": [{"type": "Needle", "ProximityAngle": 9}]}]})";
  // Scene names and prefab paths resolve under this root: "Broken" becomes
  // scenes/Broken.scene.json.
  h.Rt().Service<Assets>().SetRoot(dir);
  try {
    h.LoadScene("Broken");
    ADD_FAILURE();
  } catch (const LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("scenes/Broken.scene.json: malformed JSON"),
              std::string::npos);
  }
  h.LoadScene("Uses");
  ASSERT_NE(h.Get<Needle>("Big"), nullptr);
  EXPECT_FLOAT_EQ(h.Get<Needle>("Big")->ProximityAngle, 9);
  EXPECT_NE(h.Find("Big/Tip"), nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cj
