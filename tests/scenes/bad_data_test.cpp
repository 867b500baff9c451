// SPDX-License-Identifier: MIT
// Data from outside the program, fed to every loader: each kind of fault is refused by the
// same rule with the same kind of error line, whichever file kind carries it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/game_components.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/anim/animator_system.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/data/asset_path.hpp"
#include "runtime/data/assets.hpp"

namespace cj {
namespace {

namespace fs = std::filesystem;

// A data folder written by the test, with a file outside it and links that lead there.
class DataFolder {
 public:
  DataFolder() {
    static int counter = 0;
    _base = fs::temp_directory_path() /
            ("cj-bad-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    for (const char* dir :
         {"data/scenes", "data/shaders", "data/art", "data/anim", "data/materials", "outside"})
      fs::create_directories(_base / dir);
    Write("../outside/secret.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
    Write("../outside/secret.scene.json", R"({"objects": [{"name": "Evil"}]})");
    // names that become paths are joined to these folders
    for (const char* dir : {"data", "data/scenes", "data/shaders"})
      fs::create_directory_symlink(_base / "outside", _base / dir / "link");
    RegisterGameComponents(H.Reg());
    H.Rt().Service<Assets>().SetRoot(_base / "data");
  }
  ~DataFolder() {
    std::error_code ec;
    fs::remove_all(_base, ec);
  }
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(_base / "data" / path) << text;
  }

  // The error a scene load gives, or "" when it loads.
  std::string SceneError(const std::string& json) {
    try {
      H.Load(json, "test.scene.json");
    } catch (const cj::LoadError& e) {
      return e.what();
    }
    return "";
  }
  // The one error line logged, or what was logged instead.
  std::string LoggedError() {
    auto errors = H.Errors();
    return errors.size() == 1 ? errors[0] : "(" + std::to_string(errors.size()) + " error lines)";
  }

  Harness H;

 private:
  fs::path _base;
};

std::string Quoted(const std::string& s) {
  return Json(s).dump();
}

TEST(BadData, EveryLoaderRefusesAPathThatLeavesTheDataFolder) {
  struct BadPath {
    std::string path;
    std::string problem;
  };
  const BadPath paths[] = {
      {"../secret.svg", "asset path leaves assets/: ../secret.svg"},
      {"art/../../secret.svg", "asset path leaves assets/: art/../../secret.svg"},
      {"/etc/hostname", "asset path must be relative to assets/: /etc/hostname"},
      {"art\\b.svg", "asset path must use '/', not '\\': art\\b.svg"},
      {"art//b.svg", "asset path has an empty or \".\" part: art//b.svg"},
      {"link/secret", "asset path leads out of assets/ through a link"},
  };
  struct Loader {
    const char* name;
    // gives the bad path to the loader, returns the error line
    std::function<std::string(DataFolder&, const std::string&)> feed;
    const char* where;  // what the line names before the problem
  };
  const Loader loaders[] = {
      {"scene asset field",
       [](DataFolder& d, const std::string& p) {
         return d.SceneError(
             R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "Sprite": )" +
             Quoted(p) + "}]}]}");
       },
       "test.scene.json: A: SpriteRenderer.Sprite: "},
      {"prefab",
       [](DataFolder& d, const std::string& p) {
         return d.SceneError(R"({"objects": [{"name": "A", "prefab": )" + Quoted(p) + "}]}");
       },
       "test.scene.json: A: prefab: "},
      {"prefab reference",
       [](DataFolder& d, const std::string& p) {
         return d.SceneError(
             R"({"objects": [{"name": "A", "components": [{"type": "PrefabSpawner", "Prefab": )" +
             Quoted(p) + "}]}]}");
       },
       "test.scene.json: A: PrefabSpawner.Prefab: "},
      {"material",
       [](DataFolder& d, const std::string& p) {
         return d.SceneError(
             R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "Material": )" +
             Quoted(p) + "}]}]}");
       },
       "test.scene.json: A: SpriteRenderer.Material: "},
      {"material texture",
       [](DataFolder& d, const std::string& p) {
         d.Write("materials/m.material.json", R"({"textures": {"_MainTex": )" + Quoted(p) + "}}");
         return d.SceneError(
             R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "Material": "materials/m.material.json"}]}]})");
       },
       "materials/m.material.json: Material.textures._MainTex: "},
      {"material shader",
       [](DataFolder& d, const std::string& p) {
         d.Write("materials/m.material.json", R"({"shader": )" + Quoted(p) + "}");
         return d.SceneError(
             R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "Material": "materials/m.material.json"}]}]})");
       },
       "materials/m.material.json: Material.shader: "},
      {"controller",
       [](DataFolder& d, const std::string& p) {
         return d.SceneError(
             R"({"objects": [{"name": "A", "components": [{"type": "Animator", "Controller": )" +
             Quoted(p) + "}]}]}");
       },
       "test.scene.json: A: Animator.Controller: "},
      {"clip",
       [](DataFolder& d, const std::string& p) {
         d.Write("anim/c.controller.json",
                 R"({"states": [{"name": "A", "clip": )" + Quoted(p) + "}]}");
         d.H.Rt().Service<AnimatorSystem>().LoadController("anim/c.controller.json");
         return d.LoggedError();
       },
       "Can't load animation controller anim/c.controller.json: "
       "AnimatorController.states[0].clip: "},
      {"clip sprite key",
       [](DataFolder& d, const std::string& p) {
         d.Write("anim/c.controller.json",
                 R"({"states": [{"name": "A", "clip": "anim/x.clip.json"}]})");
         d.Write("anim/x.clip.json",
                 R"({"tracks": [{"property": "sprite", "keys": [{"time": 0, "value": )" +
                     Quoted(p) + "}]}]}");
         d.SceneError(R"({"objects": [{"name": "B", "components": [{"type": "SpriteRenderer"},
           {"type": "Animator", "Controller": "anim/c.controller.json"}]}]})");
         d.H.Step();
         return d.LoggedError();
       },
       "Animation clip anim/x.clip.json: \"sprite\": "},
      {"sound",
       [](DataFolder& d, const std::string& p) {
         return d.SceneError(
             R"({"objects": [{"name": "A", "components": [{"type": "AudioSource", "Clip": )" +
             Quoted(p) + "}]}]}");
       },
       "test.scene.json: A: AudioSource.Clip: "},
      {"voice file",
       [](DataFolder& d, const std::string& p) {
         d.H.Rt().Service<Audio>().LoadClip(p);
         return d.LoggedError();
       },
       "Can't load sound "},
      {"scene name in the scene list",
       [](DataFolder& d, const std::string& p) {
         d.Write("scenes/index.json", "[\"Welcome\", " + Quoted(p) + "]");
         try {
           d.H.Loader().Install();
         } catch (const cj::LoadError& e) {
           return std::string(e.what());
         }
         return std::string();
       },
       "scenes/index.json: [1]: "},
      {"scene name to load (--scene)",
       [](DataFolder& d, const std::string& p) {
         try {
           d.H.Loader().BuildScene(p);
         } catch (const cj::LoadError& e) {
           return std::string(e.what());
         }
         return std::string();
       },
       "scene \""},
      {"loading screen's scene",
       [](DataFolder& d, const std::string& p) {
         return d.SceneError(
             R"({"objects": [{"name": "A", "components": [{"type": "LoadingScreen", "Destination": )" +
             Quoted(p) + "}]}]}");
       },
       "test.scene.json: A: LoadingScreen.Destination: "},
      {"scene name field",
       [](DataFolder& d, const std::string& p) {
         return d.SceneError(
             R"({"objects": [{"name": "A", "components": [{"type": "SceneBackKey", "Scene": )" +
             Quoted(p) + "}]}]}");
       },
       "test.scene.json: A: SceneBackKey.Scene: "},
  };
  for (const Loader& loader : loaders) {
    for (const BadPath& bad : paths) {
      SCOPED_TRACE(std::string(loader.name) + " fed " + bad.path);
      DataFolder d;
      std::string error = loader.feed(d, bad.path);
      EXPECT_NE(error.find(loader.where), std::string::npos) << error;
      EXPECT_NE(error.find(bad.problem), std::string::npos) << error;
      EXPECT_EQ(d.H.Find("A"), nullptr) << "a scene with a bad path never starts";
      EXPECT_EQ(d.H.Find("Evil"), nullptr);
    }
  }
}

TEST(BadData, APathThatStaysInsideIsKept) {
  // ".." inside a name is not a step up; a link that stays inside the folder is followed
  EXPECT_EQ(AssetPath::Problem("art/a..b.svg"), "");
  EXPECT_EQ(AssetPath::Problem("art/.hidden/x.svg"), "");
  DataFolder d;
  d.Write("art/a..b.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
  fs::create_directory_symlink("art", fs::path(d.H.Rt().Service<Assets>().Root()) / "pictures");
  for (const char* path : {"art/a..b.svg", "pictures/a..b.svg"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(
        d.SceneError(
            std::string(
                R"({"objects": [{"name": "B", "components": [{"type": "SpriteRenderer", "Sprite": ")") +
            path + "\"}]}]}"),
        "");
    EXPECT_TRUE(d.H.Rt().Service<Assets>().ReadText(path).has_value());
  }
  EXPECT_TRUE(d.H.Errors().empty()) << d.LoggedError();
}

TEST(BadData, TheSameFaultGivesTheSameLineInEveryFileKind) {
  // each file kind is fed a fragment; what the error line ends with is the file's own line
  using Feed = std::function<std::string(DataFolder&, const std::string&)>;
  const Feed scene = [](DataFolder& d, const std::string& component) {
    return d.SceneError(R"({"objects": [{"name": "A", "components": [{"type": "LineRenderer", )" +
                        component + "}]}]}");
  };
  const Feed material = [](DataFolder& d, const std::string& text) {
    d.Write("materials/m.material.json", text);
    return d.SceneError(
        R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "Material": "materials/m.material.json"}]}]})");
  };
  const Feed controller = [](DataFolder& d, const std::string& text) {
    d.Write("anim/c.controller.json", text);
    d.H.Rt().Service<AnimatorSystem>().LoadController("anim/c.controller.json");
    return d.LoggedError();
  };
  const Feed clip = [](DataFolder& d, const std::string& text) {
    d.Write("anim/x.clip.json", text);
    d.H.Rt().Service<AnimatorSystem>().LoadClip("anim/x.clip.json");
    return d.LoggedError();
  };
  struct Case {
    const char* fault;
    const Feed& feed;
    std::string text;
    std::string line;
  };
  const Case cases[] = {
      {"unknown field", scene, R"("Glow": 1)",
       "test.scene.json: A: LineRenderer.Glow: unknown field"},
      {"unknown field", material, R"({"glow": 1})",
       "materials/m.material.json: Material.glow: unknown field"},
      {"unknown field", controller, R"({"states": [{"name": "A", "glow": 1}]})",
       "anim/c.controller.json: AnimatorController.states[0].glow: unknown field"},
      {"unknown field", clip, R"({"glow": 1})",
       "anim/x.clip.json: AnimationClip.glow: unknown field"},
      {"wrong type", scene, R"("Width": "wide")",
       "test.scene.json: A: LineRenderer.Width: expected a number, got a string"},
      {"wrong type", material, R"({"floats": {"_Phase": "high"}})",
       "materials/m.material.json: Material.floats._Phase: expected a number, got a string"},
      {"wrong type", controller, R"({"states": [{"name": "A", "speed": "fast"}]})",
       "anim/c.controller.json: AnimatorController.states[0].speed: expected a number, got a "
       "string"},
      {"wrong type", clip, R"({"length": "long"})",
       "anim/x.clip.json: AnimationClip.length: expected a number, got a string"},
      {"not a list", controller, R"({"states": {"name": "A"}})",
       "anim/c.controller.json: AnimatorController.states: expected an array, got an object"},
      {"not a list", clip, R"({"events": 3})",
       "anim/x.clip.json: AnimationClip.events: expected an array, got a whole number"},
      {"bad colour", scene, R"("Color": "#-1-1-1")",
       "test.scene.json: A: LineRenderer.Color: expected a colour \"#rrggbb\""},
      {"bad colour", material, R"({"colors": {"_Tint": "#-1-1-1"}})",
       "materials/m.material.json: Material.colors._Tint: expected a colour \"#rrggbb\""},
      {"number too large", scene, R"("SortingOrder": 4294967296)",
       "test.scene.json: A: LineRenderer.SortingOrder: whole number out of range: 4294967296"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + ": " + c.text);
    DataFolder d;
    std::string error = c.feed(d, c.text);
    ASSERT_GE(error.size(), c.line.size()) << error;
    EXPECT_EQ(error.substr(error.size() - c.line.size()), c.line) << error;
  }
}

}  // namespace
}  // namespace cj
