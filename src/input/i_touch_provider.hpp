// SPDX-License-Identifier: MIT
#pragma once
// A source of raw touches, polled by the touch keeper once a frame.
#include "input/touch.hpp"

namespace cj {

class ITouchProvider {
 public:
  virtual ~ITouchProvider() = default;
  // The number of raw touches this source reports in the current frame.
  virtual int TouchCount() const = 0;
  // The raw touch at `index`, 0 <= index < TouchCount().
  virtual Touch::Attributes GetTouch(int index) = 0;
  // Brings the source up to date; the keeper calls it before it reads the touches.
  virtual void Update() = 0;
};

}  // namespace cj
