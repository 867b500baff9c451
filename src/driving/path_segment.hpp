// SPDX-License-Identifier: MIT
#pragma once
// One step of a planned route: drive along a curve, or change the direction of travel.
#include <cstdint>
#include <deque>

#include "rails/rail_curve.hpp"
#include "rails/rail_transform.hpp"
#include "runtime/core/ref.hpp"

namespace cj::Rails {

enum class SegmentType : std::int32_t { Advance = 0, Reverse = 1 };

struct PathSegment {
  SegmentType Type = SegmentType::Advance;
  // The curve to drive along; empty for a Reverse segment.
  Ref<RailCurve> Curve;
  // Left at Forward by the search; nothing reads it.
  Rails::Direction Direction = Rails::Direction::Forward;
};

// A route from the curve the train is on (front) to the goal curve (back).
using PathList = std::deque<PathSegment>;

}  // namespace cj::Rails
