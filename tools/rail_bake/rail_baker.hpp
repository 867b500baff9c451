// SPDX-License-Identifier: MIT
#pragma once
// Turns a rail layout into rail curve objects: each curve's control points make a Catmull-Rom
// spline, which is resampled into the poly-linear spline that the game reads. The two ends of
// each curve are written exactly as its through points, so curves that name the same node meet
// at the same point.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rail_layout.hpp"

namespace cj::tools {

struct BakedEnd {
  std::string Curve;
  bool Finish = false;
  Vec3 World;
};

class RailBaker {
 public:
  // Default spacing of resampled points, rail units.
  static constexpr float kDefaultSpacing = 1;

  explicit RailBaker(const RailLayout& layout) : _layout(layout) {}

  // Gives every curve object the children that draw its rails (see RailLines).
  bool DrawRails = false;

  // The object that holds every curve as a child. Throws std::runtime_error on a bad curve.
  nlohmann::ordered_json Bake();
  // The world positions of every curve end, after Bake.
  const std::vector<BakedEnd>& Ends() const { return _ends; }
  // Lines that describe the joints found (and near misses), for the tool's report.
  std::vector<std::string> DescribeJoints() const;

 private:
  nlohmann::ordered_json BakeCurve(const CurveLayout& curve);

  const RailLayout& _layout;
  std::vector<BakedEnd> _ends;
};

// Two children that draw a curve's stored points (JSON [x, y, z] in the curve's local space, so
// that the curve's placement and scale apply): a wide sleeper-brown bed under a thinner steel
// line, both sorted below the trains.
nlohmann::ordered_json RailLines(const nlohmann::ordered_json& points);
// Gives every object with a RailCurve component in `objects` (scene objects, searched through
// their children) the children of RailLines, replacing ones made before. Returns the count.
int AddRailLines(nlohmann::ordered_json& objects);

// A float as a JSON number that reads back as exactly the same float, written as briefly as
// possible.
nlohmann::ordered_json FloatNumber(float value);
nlohmann::ordered_json Vec3Json(const Vec3& v);

}  // namespace cj::tools
