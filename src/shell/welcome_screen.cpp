// SPDX-License-Identifier: MIT
#include "shell/welcome_screen.hpp"

#include <string>
#include <string_view>

#include "runtime/anim/animator.hpp"
#include "runtime/audio/audio_source.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/ui/localization.hpp"
#include "runtime/ui/ui_button.hpp"
#include "runtime/ui/ui_play_sound.hpp"
#include "settings/settings.hpp"
#include "shell/loading_screen.hpp"
#include "shell/ui_window.hpp"
#include "sound/sound_player.hpp"

namespace cj {

void WelcomeScreen::OnCreate() {
  OnLanguageChanged.Clear();
  auto& table = GetRuntime().Service<Localization>();
  Settings settings(Prefs(), Log());
  std::string language = settings.Text(Setting("Language"));
  Log().Info("Language in prefs is {0}", language);
  // a stored name the table doesn't know (an old or damaged file) counts as a first start,
  // or the game would be left without texts and voices
  if (language == Setting("Language").DefaultText || !table.IsKnown(language))
    language = SystemLanguageToLanguage(Device().Language());
  Log().Info("Setting language to {0}", language);
  table.SetCurrentLanguage(language);
}

void WelcomeScreen::OnStart() {
  EnableClickSounds();
  MarkSelectedFlag();
}

// Compares object names, not the entries' Language, and the first match wins. Without a match the
// ring is hidden, so it can't stay behind the previous flag.
void WelcomeScreen::MarkSelectedFlag() {
  Object* marker = SelectedFlag.Get();
  if (!marker) return;
  const std::string& language = GetRuntime().Service<Localization>().CurrentLanguage();
  for (auto& entry : LanguageButtons) {
    UIButton* button = entry.Button.Get();
    if (!button || button->GetObject().Name() != language + "Button") continue;
    marker->GetTransform().SetPosition(button->GetTransform().Position());
    marker->SetActive(true);
    return;
  }
  marker->SetActive(false);  // a language without a flag here
}

// The first entry with the device's language wins. An entry left at Unknown also matches a device
// that reports Unknown, ahead of the default.
std::string WelcomeScreen::SystemLanguageToLanguage(cj::SystemLanguage deviceLanguage) const {
  for (auto& entry : LanguageButtons)
    if (entry.SystemLanguage == deviceLanguage) return entry.Language;
  return kDefaultLanguage;
}

void WelcomeScreen::EnableClickSounds() {
  for (auto& entry : LanguageButtons)
    if (UIButton* b = entry.Button.Get())
      if (auto* sound = b->GetObject().GetComponent<UIPlaySound>()) sound->SetEnabled(true);
}

void WelcomeScreen::OnLanguageClick() {
  UIButton* clicked = UIButton::Current();
  if (!clicked) return;
  std::string name = clicked->GetObject().Name();
  // every occurrence in one pass: what the removal joins up is kept ("BuButtontton" is "Button")
  const std::string_view marker = "Button";
  std::string language;
  // For "EnglishUSButton" the marker is found at 9, "EnglishUS" is appended and from becomes 15;
  // the next search fails, the empty rest is appended and the loop ends. A name without the marker
  // is kept whole.
  for (size_t from = 0;;) {
    const size_t at = name.find(marker, from);
    language.append(name, from, at == std::string::npos ? std::string::npos : at - from);
    if (at == std::string::npos) break;
    from = at + marker.size();
  }
  ChooseLanguage(language);
}

void WelcomeScreen::ChooseLanguage(const std::string& language) {
  auto& table = GetRuntime().Service<Localization>();
  table.SetCurrentLanguage(language);
  MarkSelectedFlag();
  if (!OnLanguageChanged.Empty()) OnLanguageChanged.Invoke();
  if (Animator* a = Cuckoo.Get()) a->SetTrigger("ChangeFlag");
  Settings(Prefs(), Log()).SetText(Setting("Language"), table.CurrentLanguage());
  SayLanguageName(table.CurrentLanguage());
}

void WelcomeScreen::SayLanguageName(const std::string& language) {
  cj::SoundPlayer* names = LanguageNames.Get();
  Object* root = names ? names->Root.Get() : nullptr;
  if (!root || !root->FindChild(language)) return;
  // quick taps on several flags say only the last name
  for (AudioSource* source : root->GetComponentsInChildren<AudioSource>()) source->Stop();
  names->PlaySound(language);
}

void WelcomeScreen::StartGameCuckoo() {
  LoadingScreen::LoadLevel(GetRuntime(), "GameCuckoo");
}
void WelcomeScreen::StartGameTrains() {
  LoadingScreen::LoadLevel(GetRuntime(), "GameTrains");
}

}  // namespace cj
