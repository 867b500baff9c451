#pragma once
// A sound to play when the driver enters a driving state.
#include <string>

#include "runtime/data/field_codec.hpp"

namespace cj::Rails {

class SoundTrigger {
 public:
  // The state's name exactly as the state machine reports it, "Rails.EngineDriver+StateCruise".
  std::string EngineState;
  // A sound of the sound player.
  std::string SoundName;

  static void Fields(FieldTable<SoundTrigger>& t) {
    t.Field("EngineState", &SoundTrigger::EngineState).Field("SoundName", &SoundTrigger::SoundName);
  }
};

}  // namespace cj::Rails
