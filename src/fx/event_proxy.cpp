// SPDX-License-Identifier: MIT
#include "fx/event_proxy.hpp"

#include <algorithm>

namespace cj {

void EventProxy::TriggerAll() {
  const bool anyValid =
      std::any_of(Delegates.Entries.begin(), Delegates.Entries.end(),
                  [](const CallbackEntry& e) { return e.Target && !e.Method.empty(); });
  if (anyValid) Delegates.Invoke(GetRuntime());
}

}  // namespace cj
