#pragma once
// The cuckoo-clock game's screen: the clock's start time, the tutorial of the first two
// openings, and the back key to the welcome screen.
#include "runtime/core/component.hpp"

namespace cj {

class ClockHandConnector;

class MainScreen : public Component {
 public:
  Ref<Object> Tutorial;                // the tutorial overlay, hidden in the scene
  Ref<ClockHandConnector> MinuteHand;  // the clock

  static constexpr const char* _kPrefNumStarts = "NumStarts";
  static constexpr int _kNumTutorials = 2;
  static constexpr const char* kTutorialTime = "12:05";

  void GoBack();

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace cj
