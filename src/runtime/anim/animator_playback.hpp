// SPDX-License-Identifier: MIT
#pragma once
// The running state of one animator: its parameter values, the state it plays and where, and
// its clips' tracks bound to the objects they move.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/anim/anim_target_registry.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class Object;

struct BoundTrack {
  const AnimTrack* Track = nullptr;
  Ref<Object> Target;
  const AnimProperty* Property = nullptr;
};

struct AnimatorPlayback {
  int State = -1;
  // Seconds into the current state, already scaled by the speeds; passes are not wrapped, so
  // Time / length is the normalised time.
  double Time = 0;
  bool EndEventsDone = false;  // a clip that does not loop fires its end events once
  unsigned Generation = 0;     // grows with every state entry and Play: a running sweep stops
  std::vector<int> Values;     // per controller parameter: bool 0/1, int, trigger pending 0/1
  std::vector<std::vector<BoundTrack>> Tracks;  // per state
  std::set<std::string> Reported;               // problems already logged once
  // the events a frame fires, kept for its capacity: a sweep borrows it (one inside an event's
  // call finds it taken and makes its own)
  std::vector<std::pair<double, const AnimEvent*>> DueEvents;

  // Without a controller (none named, or it failed to load) the animator only keeps what it is
  // told, so that game code reads back its own values; nothing moves.
  std::map<std::string, bool, std::less<>> FreeBools;
  std::map<std::string, int, std::less<>> FreeInts;
  std::set<std::string, std::less<>> FreeTriggers;
  std::string FreeState;
  float FreeTime = 0;
};

}  // namespace cj
