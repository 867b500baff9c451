// Every shipped scene loads and runs without an error line, and every language of the
// localisation table has its texts, its flag and its voices.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "runtime/audio/audio_source.hpp"
#include "runtime/data/asset_path.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/ui/localization.hpp"
#include "runtime/ui/ui_button.hpp"
#include "scene_harness.hpp"
#include "shell/welcome_screen.hpp"

namespace cj {
namespace {

const char* const kScenes[] = {"Welcome", "Loading", "GameCuckoo", "GameTrains"};

TEST(SceneFiles, EachSceneLoadsAndRunsCleanly) {
  for (const char* name : kScenes) {
    SceneHarness s;
    s.H.LoadScene(name);
    s.H.Steps(180);
    EXPECT_EQ(s.Current(), name);
    EXPECT_TRUE(s.H.Errors().empty()) << name << ": " << (s.H.Errors().empty() ? "" : s.H.Errors().front());
  }
  // the game opens on the welcome screen
  SceneHarness s;
  ASSERT_FALSE(s.H.Rt().Scenes().SceneList().empty());
  EXPECT_EQ(s.H.Rt().Scenes().SceneList().front(), "Welcome");
}

TEST(SceneFiles, EveryLanguageHasItsTextsFlagAndVoices) {
  SceneHarness s;
  auto& table = s.H.Rt().Service<Localization>();
  const auto languages = table.KnownLanguages();
  ASSERT_EQ(languages.size(), 8u);

  // the texts the scenes ask for, and the pictures named after texts
  std::set<std::string> keys;
  std::vector<std::pair<std::string, std::vector<std::string>>> sprites;  // key, candidate names
  std::function<void(const Json&)> walk = [&](const Json& o) {
    for (const Json& c : o.value("components", Json::array())) {
      if (c["type"] == "UILabel" && c.contains("Key")) keys.insert(c["Key"].get<std::string>());
      if (c["type"] == "LocalizedSprite") {
        std::vector<std::string> names;
        for (const Json& t : c["LocalizedTextures"]) names.push_back(SpriteRenderer::SpriteNameOf({t.get<std::string>()}));
        sprites.emplace_back(c["LocalizationKey"].get<std::string>(), names);
      }
    }
    for (const Json& child : o.value("children", Json::array())) walk(child);
  };
  for (const char* name : kScenes)
    for (const Json& o : s.H.Rt().Service<Assets>().JsonFile(std::string("scenes/") + name + ".scene.json")["objects"]) walk(o);
  ASSERT_FALSE(keys.empty());
  ASSERT_FALSE(sprites.empty());

  s.H.LoadScene("GameCuckoo");
  const char* voices[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                          "GoodMorning", "GoodNight", "Midi", "Minuit"};
  for (const std::string& language : languages) {
    table.SetCurrentLanguage(language);
    for (const std::string& key : keys) EXPECT_TRUE(table.TryGet(key)) << language << " has no text " << key;
    for (auto& [key, names] : sprites)
      EXPECT_NE(std::find(names.begin(), names.end(), table.Get(key)), names.end()) << language << ": " << key;
    for (const char* voice : voices) {
      auto* source = s.H.Get<AudioSource>("Voices/" + language + "/" + voice);
      ASSERT_NE(source, nullptr) << language << " " << voice;
      EXPECT_GT(source->ClipLength(), 0.2f) << language << " " << voice;
    }
  }

  // the flags are exactly the table's languages, each object named after its language
  s.H.LoadScene("Welcome");
  std::set<std::string> flagged;
  for (auto& entry : s.H.Get<WelcomeScreen>("Welcome")->LanguageButtons) {
    ASSERT_TRUE(entry.Button) << entry.Language;
    EXPECT_EQ(entry.Button->GetObject().Name(), entry.Language + "Button");
    flagged.insert(entry.Language);
  }
  EXPECT_EQ(flagged, std::set<std::string>(languages.begin(), languages.end()));
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

}  // namespace
}  // namespace cj
