// SPDX-License-Identifier: MIT
#include "shell/main_screen.hpp"

#include "clock/clock_hand_connector.hpp"
#include "input/scene_back_key.hpp"
#include "input/touch_faker.hpp"
#include "input/touch_keeper.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/physics/collider_2d.hpp"
#include "runtime/physics/physics_world.hpp"
#include "runtime/ui/localization.hpp"
#include "settings/settings.hpp"
#include "sound/sound_player.hpp"

namespace cj {

void MainScreen::OnStart() {
  Settings settings(Prefs(), Log());
  const int n = settings.Number(Setting("NumStarts"));
  if (n < _kNumTutorials) {
    if (ClockHandConnector* clock = MinuteHand.Get())
      clock->SetTime(*Device::ParseTime(kTutorialTime));
    if (Object* t = Tutorial.Get()) t->SetActive(true);
    RunAfter(kTutorialCallDelay, [this] { SayTutorialCall(); });
  } else if (ClockHandConnector* clock = MinuteHand.Get()) {
    clock->SetTime(Device().Now());
  }
  // the count stops at its top
  settings.SetNumber(Setting("NumStarts"), n < Setting("NumStarts").Max ? n + 1 : n);
  TouchKeeper::Listen(*this, [this](Touch& t) { OnTouchStarted(t); });
}

void MainScreen::SayTutorialCall() {
  const Object* tutorial = Tutorial.Get();
  cj::SoundPlayer* sounds = SoundPlayer.Get();
  if (!tutorial || !tutorial->ActiveSelf() || !sounds || !VoiceRoot) return;
  const std::string& language = GetRuntime().Service<Localization>().CurrentLanguage();
  if (Object* voices = VoiceRoot->FindChild(language))
    sounds->PlaySequence(voices, {"TurnTheHand"});
}

void MainScreen::GoBack() {
  Scenes().LoadScene(SceneBackKey::kHomeScene);
}

void MainScreen::OnTouchStarted(Touch& touch) {
  Object* tutorial = Tutorial.Get();
  // The tutorial's own simulated finger is ignored, or it would end the tutorial by touching the
  // clock.
  if (!tutorial || !tutorial->ActiveSelf() || touch.FingerId() == TouchFaker::_kFakeFingerId)
    return;
  if (OnClock(MainCamera().ScreenToWorld(touch.Position()))) StopTutorial();
}

bool MainScreen::OnClock(Vec2 world) const {
  const Object* area = ClockArea.Get();
  if (!area) return false;
  // Each collider's parents are climbed, so a hit on a nested part of the clock counts too.
  for (Collider2D* collider : Physics().OverlapPointAll(world))
    for (const Object* o = &collider->GetObject(); o; o = o->Parent())
      if (o == area) return true;
  return false;
}

void MainScreen::StopTutorial() {
  Object* tutorial = Tutorial.Get();
  if (!tutorial) return;
  // the simulated finger is lifted in the next poll, so the child's finger alone turns the hand
  for (TouchFaker* faker : tutorial->GetComponentsInChildren<TouchFaker>(true))
    faker->Enabled = false;
  tutorial->SetActive(false);
  Settings settings(Prefs(), Log());
  if (settings.Number(Setting("NumStarts")) < _kNumTutorials)
    settings.SetNumber(Setting("NumStarts"), _kNumTutorials);
}

}  // namespace cj
