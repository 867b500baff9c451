// SPDX-License-Identifier: MIT
#pragma once
// An alpha value 0..1 that multiplies the alpha of every renderer on this object and below it
// (groups nest by multiplying). The UI's alpha-animation value is one.
#include "runtime/core/component.hpp"

namespace cj {

class AlphaGroup : public Component {
 public:
  float Alpha = 1;  // 0 clear ... 1 opaque
};

}  // namespace cj
