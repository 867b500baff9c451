// SPDX-License-Identifier: MIT
// The parents' settings in the preferences: a stored value is used, a damaged one is reported
// and the default taken; a volume group scales its sounds by the setting.
#include "settings/parent_settings.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/headless/harness.hpp"
#include "runtime/audio/audio_source.hpp"
#include "runtime/core/prefs.hpp"
#include "sound/sound_components.hpp"
#include "sound/volume_group.hpp"

namespace cj {
namespace {

// Stores a value as a prefs.json may hold it (JSON text; null stores nothing).
void Store(Prefs& prefs, const char* key, const char* json) {
  if (!json) return;
  Json v = Json::parse(json);
  if (v.is_number())
    prefs.SetInt(key, v.get<int>());
  else
    prefs.SetString(key, v.get<std::string>());
}

TEST(ParentSettingsTest, StoredValuesAreUsedAndDamagedOnesFallBackToTheDefault) {
  struct Case {
    const char* stored;  // JSON as a file may hold it; null: nothing stored
    int volume;
    bool reported;
  } cases[] = {{nullptr, 100, false},  {"40", 40, false},  {"0", 0, false},
               {"100", 100, false},    {"250", 100, true}, {"-1", 100, true},
               {"\"loud\"", 100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing");
    Harness h;
    Store(h.Rt().Prefs(), "VoiceVolume", c.stored);
    ParentSettings settings(h.Rt().Prefs(), h.Log());
    EXPECT_EQ(settings.Volume(ParentSettings::kVoiceVolume), c.volume);
    EXPECT_EQ(h.LogContains("prefs.json: Preference VoiceVolume"), c.reported);
  }
  Harness h;
  ParentSettings settings(h.Rt().Prefs(), h.Log());
  settings.SetVolume(ParentSettings::kEffectsVolume, 140);
  EXPECT_EQ(settings.Volume(ParentSettings::kEffectsVolume), 100) << "kept within 0 to 100";
  EXPECT_EQ(settings.FlipClockHours("EnglishUS"), 12);
  EXPECT_EQ(settings.FlipClockHours("Polish"), 24);
  settings.SetFlipClockHours(24);
  EXPECT_EQ(settings.FlipClockHours("EnglishUS"), 24);
}

TEST(ParentSettingsTest, TimesAreSaidInClockWordsUnlessDigitalIsStored) {
  using Wording = ParentSettings::TimeWording;
  struct Case {
    const char* stored;  // JSON as a file may hold it; null: nothing stored
    Wording wording;
    bool reported;
  } cases[] = {{nullptr, Wording::Clock, false},
               {"\"Clock\"", Wording::Clock, false},
               {"\"Digital\"", Wording::Digital, false},
               {"\"digital\"", Wording::Clock, true},
               {"2", Wording::Clock, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing");
    Harness h;
    Store(h.Rt().Prefs(), "TimeWords", c.stored);
    ParentSettings settings(h.Rt().Prefs(), h.Log());
    EXPECT_EQ(settings.TimeWords(), c.wording);
    EXPECT_EQ(h.LogContains("Preference TimeWords"), c.reported);
  }
  Harness h;
  ParentSettings settings(h.Rt().Prefs(), h.Log());
  settings.SetTimeWords(Wording::Digital);
  EXPECT_EQ(h.Rt().Prefs().GetString("TimeWords"), "Digital");
  EXPECT_EQ(settings.TimeWords(), Wording::Digital);
}

TEST(ParentSettingsTest, AVolumeGroupScalesItsSoundsOnTopOfTheirOwnVolume) {
  Harness h;
  RegisterSoundComponents(h.Reg());
  h.Rt().Prefs().SetInt("EffectsVolume", 50);
  h.Load(
      R"({"objects": [{"name": "Sounds", "components": [{"type": "VolumeGroup", "Setting": "EffectsVolume"}], "children": [
    {"name": "Loud", "components": [{"type": "AudioSource"}]},
    {"name": "Soft", "components": [{"type": "AudioSource", "Volume": 0.5}]}]}]})");
  h.Step();
  EXPECT_FLOAT_EQ(h.Get<AudioSource>("Sounds/Loud")->Volume, 0.5f);
  EXPECT_FLOAT_EQ(h.Get<AudioSource>("Sounds/Soft")->Volume, 0.25f);
  h.Rt().Prefs().SetInt("EffectsVolume", 0);
  h.Find("Sounds")->GetComponent<VolumeGroup>()->Apply();
  EXPECT_FLOAT_EQ(h.Get<AudioSource>("Sounds/Soft")->Volume, 0.0f);
}

}  // namespace
}  // namespace cj
