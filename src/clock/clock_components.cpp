// SPDX-License-Identifier: MIT
#include "clock/clock_components.hpp"

#include "clock/angle_setter.hpp"
#include "clock/animator_time_trigger.hpp"
#include "clock/clock_hand_connector.hpp"
#include "clock/flipcard_clock.hpp"
#include "clock/flipcard_digit.hpp"
#include "clock/hour_trigger.hpp"
#include "clock/hour_voice_player.hpp"
#include "clock/language_voices.hpp"
#include "clock/time_voice_player.hpp"
#include "input/input_components.hpp"
#include "runtime/anim/anim_components.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/physics/physics_components.hpp"
#include "runtime/render/render_components.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/ui_components.hpp"
#include "sound/sound_components.hpp"
#include "sound/sound_player.hpp"

namespace cj {

void RegisterClockComponents(Registry& registry) {
  if (!registry.FirstRegistration(RegisterClockComponents)) return;
  RegisterAnimComponents(registry);
  RegisterRenderComponents(registry);
  RegisterUiComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterInputComponents(registry);
  RegisterSoundComponents(registry);
  registry.Add<ClockHandConnector>("ClockHandConnector")
      .Field("HourHand", &ClockHandConnector::HourHand)
      .Field("ProximityAngle", &ClockHandConnector::ProximityAngle)
      .Field("ProximityTime", &ClockHandConnector::ProximityTime)
      .Field("DialHighlight", &ClockHandConnector::DialHighlight);
  registry.Add<HourTrigger>("HourTrigger")
      .Field("Cuckoo", &HourTrigger::Cuckoo)
      .Field("HourNumbers", &HourTrigger::HourNumbers)
      .Field("CuckooTrigger", &HourTrigger::CuckooTrigger)
      .Field("CuckooHomeState", &HourTrigger::CuckooHomeState)
      .Field("CuckooOpeningState", &HourTrigger::CuckooOpeningState)
      .Field("CuckooClosingState", &HourTrigger::CuckooClosingState)
      .Field("DayAnimator", &HourTrigger::DayAnimator)
      .Field("SoundPlayer", &HourTrigger::SoundPlayer)
      .Method("BypassCuckooForCurrentHour", &HourTrigger::BypassCuckooForCurrentHour)
      .Method("PulseCurrentHour", &HourTrigger::PulseCurrentHour);
  registry.Add<AnimatorTimeTrigger>("AnimatorTimeTrigger")
      .Field("TriggerTime", &AnimatorTimeTrigger::TriggerTime)
      .Field("SoundPlayer", &AnimatorTimeTrigger::SoundPlayer)
      .Field("SoundName", &AnimatorTimeTrigger::SoundName);
  registry.Add<AngleSetter>("AngleSetter")
      .Field("Rotatee", &AngleSetter::Rotatee)
      .Field("AngleOffset", &AngleSetter::AngleOffset)
      .Field("HourHand", &AngleSetter::HourHand)
      .Field("HourHandReach", &AngleSetter::HourHandReach)
      .Field("TapsLeaveTheHands", &AngleSetter::TapsLeaveTheHands)
      .Field("SettleTime", &AngleSetter::SettleTime)
      .Field("HourHandStep", &AngleSetter::HourHandStep);
  registry.Add<HourVoicePlayer>("HourVoicePlayer")
      .Field("HourTrigger", &HourVoicePlayer::HourTrigger)
      .Field("VoiceRoot", &HourVoicePlayer::VoiceRoot)
      .Field("SoundPlayer", &HourVoicePlayer::SoundPlayer)
      .Field("Cuckoo", &HourVoicePlayer::Cuckoo)
      .Method("PlayCurrentHourVoice", &HourVoicePlayer::PlayCurrentHourVoice)
      .Method("SayHourOnTap", &HourVoicePlayer::SayHourOnTap)
      .Method("SayCuckooHour", &HourVoicePlayer::SayCuckooHour)
      .Method("PlayVoice", &HourVoicePlayer::PlayVoice);
  registry.Add<LanguageVoices>("LanguageVoices").Field("Prefabs", &LanguageVoices::Prefabs);
  registry.Add<TimeVoicePlayer>("TimeVoicePlayer")
      .Field("VoiceRoot", &TimeVoicePlayer::VoiceRoot)
      .Field("SoundPlayer", &TimeVoicePlayer::SoundPlayer)
      .Field("Caption", &TimeVoicePlayer::Caption)
      .Field("Clock", &TimeVoicePlayer::Clock)
      .Field("HourTrigger", &TimeVoicePlayer::HourTrigger)
      .Field("Cuckoo", &TimeVoicePlayer::Cuckoo)
      .Field("MinCaptionTime", &TimeVoicePlayer::MinCaptionTime)
      .Method("SayShownTime", &TimeVoicePlayer::SayShownTime)
      .Method("SayShownTimeOnTap", &TimeVoicePlayer::SayShownTimeOnTap);
  registry.Add<FlipcardClock>("FlipcardClock")
      .Field("HourTrigger", &FlipcardClock::HourTrigger)
      .Field("Digits", &FlipcardClock::Digits)
      .Field("DayHalfMark", &FlipcardClock::DayHalfMark)
      .Method("SetHours", &FlipcardClock::SetHours);
  registry.Add<FlipcardDigit>("FlipcardDigit")
      .Field("CardUp", &FlipcardDigit::CardUp)
      .Field("CardDown", &FlipcardDigit::CardDown)
      .Field("CardMiddle", &FlipcardDigit::CardMiddle)
      .Field("MaterialUps", &FlipcardDigit::MaterialUps)
      .Field("MaterialDowns", &FlipcardDigit::MaterialDowns)
      .Method("FlipTo", &FlipcardDigit::FlipTo)
      .Method("StartFlip", &FlipcardDigit::StartFlip)
      .Method("FlipMiddle", &FlipcardDigit::FlipMiddle)
      .Method("EndFlip", &FlipcardDigit::EndFlip);
}

}  // namespace cj
