#include "shell/main_screen.hpp"

#include <climits>

#include "clock/clock_hand_connector.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {

void MainScreen::OnStart() {
  int n = Prefs().GetInt(_kPrefNumStarts, 0);
  if (n < _kNumTutorials) {
    if (ClockHandConnector* clock = MinuteHand.Get()) clock->SetTime(*Device::ParseTime(kTutorialTime));
    if (Object* t = Tutorial.Get()) t->SetActive(true);
  } else if (ClockHandConnector* clock = MinuteHand.Get()) {
    clock->SetTime(Device().Now());
  }
  Prefs().SetInt(_kPrefNumStarts, n < INT_MAX ? n + 1 : n);  // the count stops at its top
}

void MainScreen::OnUpdate() {
  if (Input().GetKey("Escape")) GoBack();
}

void MainScreen::GoBack() { Scenes().LoadScene("Welcome"); }

}  // namespace cj
