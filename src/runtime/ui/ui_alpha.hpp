// SPDX-License-Identifier: MIT
#pragma once
// The alpha-animation value of the UI: Alpha (0 clear ... 1 opaque) applies to every renderer on
// this object and below it. Animations and faders set it.
#include "runtime/render/alpha_group.hpp"

namespace cj {

class UIAlpha : public AlphaGroup {
 public:
  void SetAlpha(float alpha) { Alpha = alpha; }
};

}  // namespace cj
