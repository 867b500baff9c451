// SPDX-License-Identifier: MIT
// Every shipped scene loads and runs without an error line, every language of the
// localisation table has its texts, its flag and its voices, and every rail curve is laid in
// pieces of one length.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "clock/time_phrases.hpp"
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
    EXPECT_TRUE(s.H.Errors().empty())
        << name << ": " << (s.H.Errors().empty() ? "" : s.H.Errors().front());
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
        for (const Json& t : c["LocalizedTextures"])
          names.push_back(SpriteRenderer::SpriteNameOf({t.get<std::string>()}));
        sprites.emplace_back(c["LocalizationKey"].get<std::string>(), names);
      }
    }
    for (const Json& child : o.value("children", Json::array())) walk(child);
  };
  for (const char* name : kScenes)
    for (const Json& o : s.H.Rt().Service<Assets>().JsonFile(std::string("scenes/") + name +
                                                             ".scene.json")["objects"])
      walk(o);
  ASSERT_FALSE(keys.empty());
  ASSERT_FALSE(sprites.empty());

  s.H.LoadScene("GameCuckoo");
  const char* voices[] = {"1", "2",  "3",  "4",  "5",           "6",         "7",    "8",
                          "9", "10", "11", "12", "GoodMorning", "GoodNight", "Midi", "Minuit"};
  for (const std::string& language : languages) {
    table.SetCurrentLanguage(language);
    for (const std::string& key : keys)
      EXPECT_TRUE(table.TryGet(key)) << language << " has no text " << key;
    for (auto& [key, names] : sprites)
      EXPECT_NE(std::find(names.begin(), names.end(), table.Get(key)), names.end())
          << language << ": " << key;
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

// Eight languages of hours and spoken-time pieces are hundreds of clips: a scene that read them
// all took half a second longer to open and 90 MB more. Only the chosen language's are read, and
// of those the pieces of spoken times (about 300 a language) only when a time is said.
TEST(SceneFiles, OnlyTheChosenLanguagesVoicesAreRead) {
  for (const char* name : {"GameCuckoo", "GameTrains"}) {
    SceneHarness s;
    s.H.LoadScene(name);
    const std::string chosen = s.H.Rt().Service<Localization>().CurrentLanguage();
    Object* root = s.H.Find("Voices");
    ASSERT_NE(root, nullptr) << name;
    int read = 0;
    for (const auto& folder : root->Children())
      for (AudioSource* voice : folder->GetComponentsInChildren<AudioSource>(true)) {
        const bool time = TimePhrases::IsTimePiece(voice->GetObject().Name());
        EXPECT_EQ(voice->ClipLoaded(), folder->Name() == chosen && !time)
            << name << ": " << folder->Name() << "/" << voice->GetObject().Name();
        read += voice->ClipLoaded();
      }
    EXPECT_GT(read, 12) << name << ": the hours and greetings of " << chosen;
  }
}

// A slider turns a distance into progress by the curve's whole length, so on each piece it runs
// at its speed times the piece's length over the mean piece. Within 1% a train's speed looks
// steady (a twentieth of a unit a second at cruising speed); the baker itself lays pieces within
// 0.03% of each other, and a repeated point (a piece of length 0) is the fault this catches.
TEST(SceneFiles, EveryRailCurveIsLaidInPiecesOfOneLength) {
  constexpr double kTolerance = 0.01;
  int curves = 0;
  std::function<void(const Json&, const std::string&)> walk = [&](const Json& o,
                                                                  const std::string& where) {
    const std::string path = where + "/" + o.value("name", std::string("?"));
    for (const Json& c : o.value("components", Json::array())) {
      if (c.value("type", "") != "RailCurve") continue;
      ++curves;
      const Json& points = c["Spline"]["Points"];
      ASSERT_GE(points.size(), 2u) << path;
      std::vector<double> pieces;
      for (size_t i = 1; i < points.size(); ++i) {
        double sqr = 0;
        for (int k = 0; k < 3; ++k) {
          const double d = points[i][k].get<double>() - points[i - 1][k].get<double>();
          sqr += d * d;
        }
        pieces.push_back(std::sqrt(sqr));
      }
      double mean = 0;
      for (double p : pieces) mean += p / static_cast<double>(pieces.size());
      ASSERT_GT(mean, 0) << path;
      for (size_t i = 0; i < pieces.size(); ++i)
        EXPECT_NEAR(pieces[i] / mean, 1.0, kTolerance)
            << path << ": piece " << i << " of " << pieces.size();
    }
    for (const Json& child : o.value("children", Json::array())) walk(child, path);
  };
  for (const char* folder : {"scenes", "prefabs"})
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(CJ_SOURCE_DIR) + "/assets/" + folder)) {
      const std::string name = entry.path().filename().string();
      if (!name.ends_with(".scene.json") && !name.ends_with(".prefab.json")) continue;
      SceneHarness s;
      const Json doc = s.H.Rt().Service<Assets>().JsonFile(std::string(folder) + "/" + name);
      if (doc.contains("objects"))
        for (const Json& o : doc["objects"]) walk(o, name);
      else
        walk(doc, name);
    }
  // RailTest and DriveTest at least
  EXPECT_GE(curves, 13);
}

}  // namespace
}  // namespace cj
