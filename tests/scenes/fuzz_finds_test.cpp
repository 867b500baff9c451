// Files the fuzzers and hand-made damage found faults with: each now fails its load with one
// error that names the file (and the prefabs it passed through), and never crashes or hangs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/game_components.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/anim/animator_system.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/ui/localization.hpp"

namespace cj {
namespace {

namespace fs = std::filesystem;

// Each test writes a broken asset file under a temporary asset root, loads it through a real
// runtime and compares the error text. Faults in scenes and in the prefabs they pull in come back
// as a LoadError, which SceneError turns into a string; the animator and localization loaders log
// theirs instead, so those are read from the harness. Nested builds the deep inputs with as many
// closers as openers, so Nested(2, "[", "", "]") gives "[[]]" and depth is the only fault.
std::string Nested(int depth, const std::string& open, const std::string& inner,
                   const std::string& close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

class FuzzFinds : public ::testing::Test {
 protected:
  // The process id and test name keep test processes running side by side out of each other's
  // directories. The root must be set before anything loads, since paths such as
  // "scenes/Bad.scene.json" are resolved against it.
  void SetUp() override {
    _root = fs::temp_directory_path() /
            ("cj-fuzz-finds-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An ofstream does not create missing directories, and Write does not check that its file
    // opened.
    for (const char* dir : {"scenes", "prefabs", "anim"}) fs::create_directories(_root / dir);
    RegisterGameComponents(h.Reg());
    h.Rt().Service<Assets>().SetRoot(_root);
  }
  void TearDown() override { fs::remove_all(_root); }
  void Write(const std::string& path, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a load reads it.
    std::ofstream(_root / path) << text;
  }
  // The error a scene file gives when loaded, or "" when it loads. Each is a new file: files are
  // read once.
  std::string SceneError(const std::string& text, const std::string& name = "Bad") {
    Write("scenes/" + name + ".scene.json", text);
    try {
      h.Rt().LoadSceneNow(name);
    } catch (const LoadError& e) {
      // A non-fatal check, so the message is still returned and compared by the caller.
      EXPECT_TRUE(h.Rt().Roots().size() <= 1)
          << "nothing of the failed scene is left but the templates";
      return e.what();
    }
    // Every caller expects a non-empty message, so a bad file that loads fails its comparison.
    return "";
  }
  Harness h;
  fs::path _root;
};

TEST_F(FuzzFinds, DeepNestingIsRefusedInEveryFileKind) {
  // Each repeat opens an object and an array, so 15000 repeats nest 30000 levels.
  std::string deepChildren =
      R"({"objects": [)" +
      Nested(15000, R"({"name": "o", "children": [)", R"({"name": "x"})", "]}") + "]}";
  EXPECT_EQ(SceneError(deepChildren), "scenes/Bad.scene.json: nested deeper than 64 levels");
  EXPECT_EQ(SceneError(Nested(70000, "[", "", "]"), "Deep"),
            "scenes/Deep.scene.json: nested deeper than 64 levels");

  Write("anim/deep.controller.json", Nested(70000, R"({"a": )", "1", "}"));
  Write("anim/deep.clip.json", Nested(70000, "[", "", "]"));
  auto& anim = h.Rt().Service<AnimatorSystem>();
  // These loaders report by returning null and logging, where a scene load throws.
  EXPECT_EQ(anim.LoadController("anim/deep.controller.json"), nullptr);
  EXPECT_EQ(anim.LoadClip("anim/deep.clip.json"), nullptr);
  Write("localization.json", Nested(70000, R"({"a": )", "1", "}"));
  // Asking for the service is what reads localization.json, so the file has to be written first.
  h.Rt().Service<Localization>();
  auto errors = h.Errors();
  // Fatal, because the loop below indexes three entries. The two scene failures above were thrown
  // and are not in this count.
  ASSERT_EQ(errors.size(), 3u);
  for (const auto& [error, file] : {std::pair{errors[0], "anim/deep.controller.json"},
                                    {errors[1], "anim/deep.clip.json"},
                                    {errors[2], "localization.json"}}) {
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
  }
}

TEST_F(FuzzFinds, ANumberBeyondADoubleNamesTheFile) {
  // 1e400 is past the largest double, about 1.8e308. The 37 characters end just after "malformed
  // JSON", so whatever detail follows is not pinned.
  EXPECT_EQ(SceneError(R"({"objects": [{"name": "A", "position": [1e400, 0]}]})").substr(0, 37),
            "scenes/Bad.scene.json: malformed JSON");
}

TEST_F(FuzzFinds, SizesCountsAndRatesNoSceneMeansAreRefused) {
  struct Case {
    const char* component;
    const char* error;
  } cases[] = {
      {R"({"type": "ParticleSystem", "Rate": 1e10})",
       "ParticleSystem.Rate: 10000000000.0 is out of range 0 to 10000"},
      {R"({"type": "ParticleSystem", "MaxParticles": 2000000000})",
       "ParticleSystem.MaxParticles: 2000000000 is out of range 0 to 10000"},
      {R"({"type": "SpriteRenderer", "Size": [1e38, 1]})",
       "SpriteRenderer.Size: 1e+38 is out of range -1000 to 1000"},
      {R"({"type": "TextRenderer", "FontSize": -3})",
       "TextRenderer.FontSize: -3 is out of range 0 to 100"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The counter gives each case its own scene, Range0 to Range3, because a file is read only
    // once.
    EXPECT_EQ(SceneError(std::string(R"({"objects": [{"name": "A", "components": [)") +
                             c.component + "]}]}",
                         "Range" + std::to_string(n)),
              "scenes/Range" + std::to_string(n) + ".scene.json: A: " + c.error);
    ++n;
  }
}

TEST_F(FuzzFinds, PrefabCyclesAreNamedFileByFile) {
  Write(
      "prefabs/self.prefab.json",
      R"({"name": "Self", "children": [{"name": "Again", "prefab": "prefabs/self.prefab.json"}]})");
  Write("prefabs/a.prefab.json",
        R"({"name": "A", "children": [{"name": "B", "prefab": "prefabs/b.prefab.json"}]})");
  Write("prefabs/b.prefab.json",
        R"({"name": "B", "children": [{"name": "A", "prefab": "prefabs/a.prefab.json"}]})");
  Write(
      "prefabs/ref.prefab.json",
      R"({"name": "R", "components": [{"type": "PrefabSpawner", "Prefab": "prefabs/ref.prefab.json"}]})");
  // Each message gives the chain of files being loaded, the object path, then the chain again
  // ending in the repeated file. For "a", Top stands in for the prefab root's own name, B is the
  // child that pulls in b, and the A below it asks for a again, hence Top/B/A. The "ref" case
  // closes its cycle through a component field instead of a child.
  struct Case {
    const char* prefab;
    const char* error;
  } cases[] = {
      {"self",
       "scenes/Badself.scene.json > prefabs/self.prefab.json: Top/Again: prefab: prefab cycle: "
       "scenes/Badself.scene.json > prefabs/self.prefab.json > prefabs/self.prefab.json"},
      {"a",
       "scenes/Bada.scene.json > prefabs/a.prefab.json > prefabs/b.prefab.json: Top/B/A: prefab: "
       "prefab cycle: "
       "scenes/Bada.scene.json > prefabs/a.prefab.json > prefabs/b.prefab.json > "
       "prefabs/a.prefab.json"},
      {"ref",
       "scenes/Badref.scene.json > prefabs/ref.prefab.json: Top: PrefabSpawner.Prefab: prefab "
       "cycle: "
       "scenes/Badref.scene.json > prefabs/ref.prefab.json > prefabs/ref.prefab.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    EXPECT_EQ(SceneError(std::string(R"({"objects": [{"name": "Top", "prefab": "prefabs/)") +
                             c.prefab + R"(.prefab.json"}]})",
                         std::string("Bad") + c.prefab),
              c.error);
  }
}

TEST_F(FuzzFinds, AnErrorInsideAPrefabNamesThePrefab) {
  Write(
      "prefabs/outer.prefab.json",
      R"({"name": "Outer", "children": [{"name": "In", "prefab": "prefabs/inner.prefab.json"}]})");
  Write("prefabs/inner.prefab.json", R"({"name": "Inner", "layer": 99})");
  // Only the inner file is at fault, yet the whole chain is listed. The object path uses the names
  // given where the prefabs are placed, Top and In, not Outer and Inner.
  EXPECT_EQ(SceneError(R"({"objects": [{"name": "Top", "prefab": "prefabs/outer.prefab.json"}]})"),
            "scenes/Bad.scene.json > prefabs/outer.prefab.json > prefabs/inner.prefab.json: "
            "Top/In: layer: layer must be 0 to 31");
}

}  // namespace
}  // namespace cj
