// SPDX-License-Identifier: MIT
#pragma once
// An empty component: content places it as a marker; it does nothing itself.
#include "runtime/core/component.hpp"

namespace cj {

class TouchHandler : public Component {};

}  // namespace cj
