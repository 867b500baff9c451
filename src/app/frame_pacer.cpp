// SPDX-License-Identifier: MIT
#include "app/frame_pacer.hpp"

#include <algorithm>

namespace cj {

void FramePacer::Stepped(const FrameDue& due, bool pictureChanged) {
  const bool believed = due.Still && _lastSaidStill && !pictureChanged;
  _lastSaidStill = due.Still;
  _still = believed;
  if (due.Still && !believed) {
    _wait = 0;
    return;
  }
  _wait = due.In;
}

double FramePacer::CatchUp(double sinceFrame) const {
  if (!_still) return 0;
  // the frame that follows steps one display frame; the stretch before it changed nothing
  return std::max(0.0, std::min(sinceFrame, _wait) - _period);
}

}  // namespace cj
