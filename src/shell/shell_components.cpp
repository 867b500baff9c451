// SPDX-License-Identifier: MIT
#include "shell/shell_components.hpp"

#include "clock/clock_components.hpp"
#include "clock/clock_hand_connector.hpp"
#include "input/input_components.hpp"
#include "runtime/anim/anim_components.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/physics/rigidbody_2d.hpp"
#include "runtime/render/particle_system.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/ui_button.hpp"
#include "runtime/ui/ui_components.hpp"
#include "shell/activator.hpp"
#include "shell/grown_up_gate.hpp"
#include "shell/keyboard_play.hpp"
#include "shell/loading_screen.hpp"
#include "shell/localized_sprite.hpp"
#include "shell/main_screen.hpp"
#include "shell/parents_panel.hpp"
#include "shell/progress_chart.hpp"
#include "shell/screen_fader.hpp"
#include "shell/sky_tap.hpp"
#include "shell/ui_window.hpp"
#include "shell/welcome_screen.hpp"
#include "sound/sound_player.hpp"
#include "sound/volume_group.hpp"

namespace cj {

// Describes one entry of WelcomeScreen's LanguageButtons. ParentsPanel compares the Language value
// of these entries with the current language to find the next one.
void LanguageButtonReference::Fields(FieldTable<LanguageButtonReference>& t) {
  t.Field("Button", &LanguageButtonReference::Button)
      .Field("Language", &LanguageButtonReference::Language)
      .Field("SystemLanguage", &LanguageButtonReference::SystemLanguage);
}

// Names are found by position, so they must follow the enum's values: index 1 is Hiding and index
// 2 is Hidden. A new state needs its name at the matching index and a larger array size.
template <>
struct EnumNames<Activator::State> {
  static constexpr std::array<const char*, 4> kNames{"Visible", "Hiding", "Hidden", "Showing"};
};

void RegisterShellComponents(Registry& r) {
  if (!r.FirstRegistration(RegisterShellComponents)) return;
  RegisterUiComponents(r);
  RegisterAnimComponents(r);
  RegisterClockComponents(r);
  RegisterInputComponents(r);
  r.Add<Activator>("Activator")
      .Field("OnShow", &Activator::OnShow)
      .Field("OnHide", &Activator::OnHide)
      .Field("OnShowFinished", &Activator::OnShowFinished)
      .Field("OnHideFinished", &Activator::OnHideFinished)
      .Field("ForwardToChildren", &Activator::ForwardToChildren)
      .Field("TransitionDuration", &Activator::TransitionDuration)
      .Method("Show", &Activator::Show)
      .Method("Hide", &Activator::Hide)
      .Method("SetActive", &Activator::SetActive)
      .Method("SetInactive", &Activator::SetInactive);
  r.Add<UIWindow>("UIWindow")
      .Field("AllPanels", &UIWindow::AllPanels)
      .NotNull()
      .Method("GoForward", &UIWindow::GoForward)
      .Method("GoBackward", &UIWindow::GoBackward)
      .Method("NextTransitionState", &UIWindow::NextTransitionState);
  r.Add<LoadingScreen>("LoadingScreen")
      .Field("Destination", &LoadingScreen::Destination)
      .Field("Delay", &LoadingScreen::Delay)
      .Field("Picture", &LoadingScreen::Picture);
  r.Add<ScreenFader>("ScreenFader")
      .Field("fadeSpeed", &ScreenFader::fadeSpeed)
      .Method("EndScene", &ScreenFader::EndScene);
  r.Add<WelcomeScreen>("WelcomeScreen")
      .Field("LanguageButtons", &WelcomeScreen::LanguageButtons)
      .Field("Cuckoo", &WelcomeScreen::Cuckoo)
      .Field("WindowDirector", &WelcomeScreen::WindowDirector)
      .Field("SelectedFlag", &WelcomeScreen::SelectedFlag)
      .Field("LanguageNames", &WelcomeScreen::LanguageNames)
      .Method("StartGameCuckoo", &WelcomeScreen::StartGameCuckoo)
      .Method("StartGameTrains", &WelcomeScreen::StartGameTrains)
      .Method("OnLanguageClick", &WelcomeScreen::OnLanguageClick);
  r.Add<GrownUpGate>("GrownUpGate")
      .Field("HoldTime", &GrownUpGate::HoldTime)
      .Field("Progress", &GrownUpGate::Progress)
      .Field("Hint", &GrownUpGate::Hint)
      .Field("HintTime", &GrownUpGate::HintTime)
      .Field("OnPassed", &GrownUpGate::OnPassed);
  r.Add<ParentsPanel>("ParentsPanel")
      .Field("ClockLabel", &ParentsPanel::ClockLabel)
      .Field("EffectsLabel", &ParentsPanel::EffectsLabel)
      .Field("VoiceLabel", &ParentsPanel::VoiceLabel)
      .Field("TutorialLabel", &ParentsPanel::TutorialLabel)
      .Field("LanguageLabel", &ParentsPanel::LanguageLabel)
      .Field("RoundsLabel", &ParentsPanel::RoundsLabel)
      .Field("TimeWordsLabel", &ParentsPanel::TimeWordsLabel)
      .Field("Effects", &ParentsPanel::Effects)
      .Field("Welcome", &ParentsPanel::Welcome)
      .Method("ToggleClockHours", &ParentsPanel::ToggleClockHours)
      .Method("NextEffectsVolume", &ParentsPanel::NextEffectsVolume)
      .Method("NextVoiceVolume", &ParentsPanel::NextVoiceVolume)
      .Method("NextStationRounds", &ParentsPanel::NextStationRounds)
      .Method("ToggleTimeWords", &ParentsPanel::ToggleTimeWords)
      .Method("ShowTutorialAgain", &ParentsPanel::ShowTutorialAgain)
      .Method("NextLanguage", &ParentsPanel::NextLanguage);
  r.Add<ProgressChart>("ProgressChart")
      .Field("FirstTryBars", &ProgressChart::FirstTryBars)
      .Field("HintedBars", &ProgressChart::HintedBars)
      .Field("FirstTryCounts", &ProgressChart::FirstTryCounts)
      .Field("HintedCounts", &ProgressChart::HintedCounts)
      .Field("ReadFirstTryBars", &ProgressChart::ReadFirstTryBars)
      .Field("ReadHintedBars", &ProgressChart::ReadHintedBars)
      .Field("MistakeBars", &ProgressChart::MistakeBars)
      .Field("ReadFirstTryCounts", &ProgressChart::ReadFirstTryCounts)
      .Field("ReadHintedCounts", &ProgressChart::ReadHintedCounts)
      .Field("MistakeCounts", &ProgressChart::MistakeCounts)
      .Field("MistakeLabel", &ProgressChart::MistakeLabel)
      .Field("LastPlayedLabel", &ProgressChart::LastPlayedLabel)
      .Field("StartLevelLabel", &ProgressChart::StartLevelLabel)
      .Field("Buttons", &ProgressChart::Buttons)
      .Field("ResetQuestion", &ProgressChart::ResetQuestion)
      .Field("QuestionTime", &ProgressChart::QuestionTime)
      .Field("BarHeight", &ProgressChart::BarHeight)
      .Field("EmptyBar", &ProgressChart::EmptyBar)
      .Field("CountGap", &ProgressChart::CountGap)
      .Method("Refresh", &ProgressChart::Refresh)
      .Method("AskReset", &ProgressChart::AskReset)
      .Method("ResetProgress", &ProgressChart::ResetProgress)
      .Method("KeepProgress", &ProgressChart::KeepProgress)
      .Method("NextStartLevel", &ProgressChart::NextStartLevel);
  r.Add<SkyTap>("SkyTap")
      .Field("AreaMin", &SkyTap::AreaMin)
      .Field("AreaMax", &SkyTap::AreaMax)
      .Field("Sparkles", &SkyTap::Sparkles)
      .Field("Count", &SkyTap::Count)
      .Field("WallLayer", &SkyTap::WallLayer)
      .Field("OnTapped", &SkyTap::OnTapped);
  r.Add<KeyboardPlay>("KeyboardPlay")
      .Field("Clock", &KeyboardPlay::Clock)
      .Field("Bell", &KeyboardPlay::Bell)
      .Field("BellSwing", &KeyboardPlay::BellSwing)
      .Field("RepeatDelay", &KeyboardPlay::RepeatDelay)
      .Field("RepeatInterval", &KeyboardPlay::RepeatInterval)
      .Field("FastestInterval", &KeyboardPlay::FastestInterval)
      .Field("FocusColor", &KeyboardPlay::FocusColor)
      .Field("FocusSortingOrder", &KeyboardPlay::FocusSortingOrder);
  r.Add<MainScreen>("MainScreen")
      .Field("Tutorial", &MainScreen::Tutorial)
      .Field("MinuteHand", &MainScreen::MinuteHand)
      .Field("ClockArea", &MainScreen::ClockArea)
      .Field("VoiceRoot", &MainScreen::VoiceRoot)
      .Field("SoundPlayer", &MainScreen::SoundPlayer)
      .Method("StopTutorial", &MainScreen::StopTutorial)
      .Method("GoBack", &MainScreen::GoBack);
  r.Add<LocalizedSprite>("LocalizedSprite")
      .Field("LocalizationKey", &LocalizedSprite::LocalizationKey)
      .Field("LocalizedTextures", &LocalizedSprite::LocalizedTextures)
      .Field("AutoUpdate", &LocalizedSprite::AutoUpdate)
      .Method("UpdateLocalized", &LocalizedSprite::UpdateLocalized);
}

}  // namespace cj
