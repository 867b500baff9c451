// SPDX-License-Identifier: MIT
#include "station/station_components.hpp"

#include "clock/angle_setter.hpp"
#include "clock/clock_hand_connector.hpp"
#include "clock/time_voice_player.hpp"
#include "rails/rail_curve.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/render/particle_system.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/ui_alpha.hpp"
#include "sound/sound_player.hpp"
#include "station/clock_hold.hpp"
#include "station/game_screen_trains.hpp"
#include "station/hint_hands.hpp"
#include "station/mistake_hints.hpp"
#include "station/star_block_helper.hpp"
#include "toys/relative_angle_trigger.hpp"

namespace cj {

void RegisterStationComponents(Registry& registry) {
  using G = GameScreenTrains;
  registry.Add<G>("GameScreenTrains")
      .Field("MinuteHand", &G::MinuteHand)
      .Field("BellTrigger", &G::BellTrigger)
      .Field("SoundPlayer", &G::SoundPlayer)
      .Field("ArrivalTimeLabel", &G::ArrivalTimeLabel)
      .Field("DepartureTimeLabel", &G::DepartureTimeLabel)
      .Field("LevelIndicator", &G::LevelIndicator)
      .Field("GameFlow", &G::GameFlow)
      .Field("ArrivalNotifier", &G::ArrivalNotifier)
      .Field("DepartureNotifier", &G::DepartureNotifier)
      .Field("StarBlock", &G::StarBlock)
      .Field("NewStarParticles", &G::NewStarParticles)
      .Field("NewLevelParticles", &G::NewLevelParticles)
      .Field("EndGameParticles", &G::EndGameParticles)
      .Field("Rail", &G::Rail)
      .Field("StartLevel", &G::StartLevel)
      .Field("EndLevel", &G::EndLevel)
      .Field("CoordsStation", &G::CoordsStation)
      .Field("CoordsExit", &G::CoordsExit)
      .Field("TrainPrefabs", &G::TrainPrefabs)
      .Field("TrainSpawnPosition", &G::TrainSpawnPosition)
      .Field("TimeVoice", &G::TimeVoice)
      .Field("HandSetter", &G::HandSetter)
      .Field("Hints", &G::Hints)
      .Field("RememberProgress", &G::RememberProgress)
      .Field("CelebrationTime", &G::CelebrationTime)
      .Field("PraiseDelay", &G::PraiseDelay)
      .Field("Cards", &G::Cards)
      .Field("CardLabels", &G::CardLabels)
      .Field("CardBoard", &G::CardBoard)
      .Field("Hold", &G::Hold)
      .Field("MistakeHelp", &G::MistakeHelp)
      .Method("GoBack", &G::GoBack)
      .Method("SayArrivalTime", &G::SayArrivalTime)
      .Method("SayDepartureTime", &G::SayDepartureTime)
      .Method("SignalTheTrain", &G::SignalTheTrain)
      .Method("TapCard", &G::TapCard)
      .Method("OnStarLanded", &G::OnStarLanded)
      .Method("LevelUp", &G::LevelUp)
      .Method("LevelUpDone", &G::LevelUpDone);
  registry.Add<HintHands>("HintHands")
      .Field("Ghost", &HintHands::Ghost)
      .Field("GhostHourHand", &HintHands::GhostHourHand)
      .Field("GhostMinuteHand", &HintHands::GhostMinuteHand)
      .Field("HourHand", &HintHands::HourHand)
      .Field("MinuteHand", &HintHands::MinuteHand)
      .Field("RimMark", &HintHands::RimMark)
      .Field("HourMark", &HintHands::HourMark)
      .Field("NextHourMark", &HintHands::NextHourMark)
      .Field("ShowTime", &HintHands::ShowTime)
      .Field("FadeTime", &HintHands::FadeTime)
      .Field("GhostAlpha", &HintHands::GhostAlpha)
      .Field("PulseTime", &HintHands::PulseTime)
      .Field("PulseScale", &HintHands::PulseScale);
  registry.Add<ClockHold>("ClockHold")
      .Field("Clock", &ClockHold::Clock)
      .Field("Setter", &ClockHold::Setter)
      .Field("Voice", &ClockHold::Voice)
      .Field("MinTurnSeconds", &ClockHold::MinTurnSeconds)
      .Field("HourTurnSeconds", &ClockHold::HourTurnSeconds)
      .Field("WiggleSeconds", &ClockHold::WiggleSeconds)
      .Field("WiggleDegrees", &ClockHold::WiggleDegrees);
  registry.Add<MistakeHints>("MistakeHints")
      .Field("HourGlow", &MistakeHints::HourGlow)
      .Field("MinuteGlow", &MistakeHints::MinuteGlow)
      .Field("NumberHalos", &MistakeHints::NumberHalos)
      .Field("MinuteNumbers", &MistakeHints::MinuteNumbers)
      .Field("HalfShade", &MistakeHints::HalfShade)
      .Field("Voice", &MistakeHints::Voice)
      .Field("ShowTime", &MistakeHints::ShowTime)
      .Field("PulseSpeed", &MistakeHints::PulseSpeed);
  registry.Add<StarBlockHelper>("StarBlockHelper")
      .Field("TrainGame", &StarBlockHelper::TrainGame)
      .Method("OnStarLanded", &StarBlockHelper::OnStarLanded)
      .Method("OnLevelUp", &StarBlockHelper::OnLevelUp)
      .Method("OnLevelUpDone", &StarBlockHelper::OnLevelUpDone)
      .Method("OnStarBeginGrouping", &StarBlockHelper::OnStarBeginGrouping);
}

}  // namespace cj
