// SPDX-License-Identifier: MIT
#pragma once
// A sound to play when the driver enters a driving state.
#include <string>

#include "runtime/data/field_codec_fwd.hpp"

namespace cj::Rails {

class SoundTrigger {
 public:
  // The state's name exactly as the state machine reports it, "Rails.EngineDriver+StateCruise".
  std::string EngineState;
  // A sound of the sound player.
  std::string SoundName;

  static void Fields(FieldTable<SoundTrigger>& t);
};

}  // namespace cj::Rails
