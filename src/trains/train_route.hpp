// SPDX-License-Identifier: MIT
#pragma once
// The way a locomotive went and the way it plans to go, so that its cars take the same branch
// at every junction instead of the default route (the first joint of an endpoint), whatever
// order the layout gives the joints. The locomotive records each joint it crosses and each plan
// it makes; a car that runs off the end of its curve asks which curve comes next.
#include <deque>
#include <vector>

#include "runtime/core/ref.hpp"

namespace cj::Rails {

class Endpoint;
class RailCurve;

class TrainRoute {
 public:
  // Crossings kept: far more than the joints a train spans.
  static constexpr size_t kMaxCrossings = 32;

  // The locomotive left `exit`'s curve through `exit` into `entered`, joined there.
  void RecordCrossing(const Endpoint& exit, const RailCurve& entered);
  // The curves the locomotive will drive along, in order from the one it is on, up to its next
  // change of direction. Kept until the next plan; consumed as the locomotive crosses joints.
  void SetPlan(std::vector<RailCurve*> curves);
  void Clear();

  // The curve that a car leaving its curve through `passed` goes on to, or null for the default
  // route:
  //  - where the locomotive last left that curve through `passed`, the car follows it there;
  //  - otherwise the car runs ahead of the locomotive, and goes where the plan goes next;
  //  - otherwise it goes back the way the locomotive last came through that joint.
  RailCurve* CurvePast(const Endpoint& passed) const;

 private:
  struct Crossing {
    Ref<const Endpoint> Exit;
    Ref<const Endpoint> Entry;
  };
  std::deque<Crossing> _crossings;
  std::vector<Ref<RailCurve>> _plan;
};

}  // namespace cj::Rails
