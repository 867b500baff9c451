// SPDX-License-Identifier: MIT
#pragma once
// A position on the rail network: a curve, a progress along it and a facing. Positions are
// shared by reference (a slider moves its position's progress in place).
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/core/math.hpp"
#include "runtime/core/ref.hpp"
#include "runtime/data/field_codec_fwd.hpp"

namespace cj::Rails {

class RailCurve;

// Forward faces toward progress 1, Backward toward progress 0.
enum class Direction : std::int32_t { Forward = 0, Backward = 1 };

class RailTransform {
 public:
  RailTransform() = default;
  RailTransform(RailCurve* curve, float progress, Direction orientation);

  // The curve; empty when the position is on no curve (or its curve is gone).
  Ref<RailCurve> Curve;
  // Share of the curve, 0 at its start and 1 at its finish (not a length). Beyond 0 to 1 only
  // while a joint is being crossed.
  float Progress = 0;
  // A positive distance moves the position the way it faces.
  Direction Orientation = Direction::Forward;

  // The spline's position at Progress, in world space.
  Vec3 WorldPosition() const;
  // Looks along the rail the way the position faces, with world +y as up.
  Quat WorldOrientation() const;

  static Direction ReverseDirection(Direction direction);
  // A new position at the same place facing the other way; `position` is unchanged.
  static std::shared_ptr<RailTransform> ReverseDirection(const RailTransform& position);
};

using RailTransformPtr = std::shared_ptr<RailTransform>;

}  // namespace cj::Rails

namespace cj {
template <>
struct EnumNames<Rails::Direction> {
  static constexpr std::array<const char*, 2> kNames{"Forward", "Backward"};
};
}  // namespace cj
