// SPDX-License-Identifier: MIT
#pragma once
// The welcome screen: the language of the whole game (stored choice, else the device's), the
// flag buttons that change it and the two game buttons. The scene's back key steps back
// through its panels.
#include <string>
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/event.hpp"
#include "runtime/data/field_codec_fwd.hpp"

namespace cj {

class Animator;
class SoundPlayer;
class UIButton;
class UIWindow;

struct LanguageButtonReference {
  Ref<UIButton> Button;  // the flag; may carry a click-sound component
  std::string Language;  // a language of the localisation table
  cj::SystemLanguage SystemLanguage =
      cj::SystemLanguage::Unknown;  // the device language it stands for

  static void Fields(FieldTable<LanguageButtonReference>& t);
};

class WelcomeScreen : public Component {
 public:
  // The flags with their languages, in priority order.
  std::vector<LanguageButtonReference> LanguageButtons;
  // Raised after a flag has changed the language; emptied whenever a welcome screen is made.
  static inline Event<> OnLanguageChanged;
  Ref<Animator> Cuckoo;          // gets the trigger "ChangeFlag"
  Ref<UIWindow> WindowDirector;  // the panels
  // Optional: a ring that stands behind the flag of the current language.
  Ref<Object> SelectedFlag;
  // Optional: sounds named after the languages, each the language's name said in itself; a flag
  // tap says it.
  Ref<cj::SoundPlayer> LanguageNames;

  static constexpr const char* kDefaultLanguage = "EnglishUS";

  void StartGameCuckoo();
  void StartGameTrains();
  void OnLanguageClick();
  // What a flag tap does, for `language`: the table's language, the ring, the event, the
  // cuckoo's joy and the preference.
  void ChooseLanguage(const std::string& language);
  std::string SystemLanguageToLanguage(cj::SystemLanguage deviceLanguage) const;

  void OnCreate() override;
  // Switches the flags' click sounds on, so that a tap in the very first frames clicks too.
  void OnStart() override;

 private:
  void EnableClickSounds();
  void SayLanguageName(const std::string& language);
  void MarkSelectedFlag();
};

}  // namespace cj
