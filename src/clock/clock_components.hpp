// SPDX-License-Identifier: MIT
#pragma once
namespace cj {
class Registry;
// The clock: hand connector, hour trigger and time triggers, hand dragging, hour voices and
// the flip-card clock.
void RegisterClockComponents(Registry& registry);
}  // namespace cj
