// SPDX-License-Identifier: MIT
#include "trains/train_route.hpp"

#include "rails/endpoint.hpp"
#include "rails/rail_curve.hpp"

namespace cj::Rails {

void TrainRoute::RecordCrossing(const Endpoint& exit, const RailCurve& entered) {
  // the joined end of `entered`, through the first slot that reaches it, as the crossing takes it
  const Endpoint* entry = nullptr;
  for (const Ref<Endpoint>& slot : exit.Connections)
    if (const Endpoint* e = slot.Get(); e && e->Owner == &entered) {
      entry = e;
      break;
    }
  if (!entry) return;
  _crossings.push_back({Ref<const Endpoint>(&exit), Ref<const Endpoint>(entry)});
  if (_crossings.size() > kMaxCrossings) _crossings.pop_front();
  // the plan now starts on the curve entered
  for (size_t i = 0; i + 1 < _plan.size(); ++i)
    if (_plan[i].Get() == exit.Owner && _plan[i + 1].Get() == &entered) {
      _plan.erase(_plan.begin(), _plan.begin() + static_cast<std::ptrdiff_t>(i + 1));
      break;
    }
}

void TrainRoute::SetPlan(std::vector<RailCurve*> curves) {
  _plan.clear();
  for (RailCurve* c : curves) _plan.emplace_back(c);
}

void TrainRoute::Clear() {
  _crossings.clear();
  _plan.clear();
}

RailCurve* TrainRoute::CurvePast(const Endpoint& passed) const {
  const RailCurve* curve = passed.Owner;
  // The locomotive's last crossing at this curve tells on which side of the car it is: beyond
  // `passed` if it last left the curve there. A later entry means it came back onto the curve.
  for (auto it = _crossings.rbegin(); it != _crossings.rend(); ++it) {
    const Endpoint* exit = it->Exit.Get();
    const Endpoint* entry = it->Entry.Get();
    if (!exit || !entry) continue;
    if (exit->Owner != curve && entry->Owner != curve) continue;
    if (exit == &passed) return entry->Owner;
    break;
  }
  for (size_t i = 0; i + 1 < _plan.size(); ++i) {
    RailCurve* next = _plan[i + 1].Get();
    if (_plan[i].Get() == curve && next && passed.IsConnected(next)) return next;
  }
  for (auto it = _crossings.rbegin(); it != _crossings.rend(); ++it) {
    const Endpoint* exit = it->Exit.Get();
    const Endpoint* entry = it->Entry.Get();
    if (!exit || !entry) continue;
    if (exit == &passed) return entry->Owner;
    if (entry == &passed) return exit->Owner;
  }
  return nullptr;
}

}  // namespace cj::Rails
