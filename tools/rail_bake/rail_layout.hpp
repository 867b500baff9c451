// SPDX-License-Identifier: MIT
#pragma once
// A rail layout as authored: named world points, and per curve its placement, its Catmull-Rom
// control points and the number of samples to keep. The format is described in tools/README.md.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/core/math.hpp"

namespace cj::tools {

struct CurveLayout {
  std::string Name;
  Vec3 Position;
  // As written (a number for z, or [x, y, z] Euler degrees), so the scene reads the same.
  nlohmann::ordered_json Rotation = 0;
  nlohmann::ordered_json Scale = 1;
  // Control points: a local position, or the name of a node (a world point).
  std::vector<std::variant<Vec3, std::string>> Points;
  // The number of resampled points; unset: about one a rail unit.
  std::optional<int> Samples;
};

struct RailLayout {
  std::string Root = "Rails";
  std::optional<nlohmann::ordered_json> Camera;
  std::map<std::string, Vec3> Nodes;
  std::vector<CurveLayout> Curves;
  // Further scene objects, copied as they are.
  nlohmann::ordered_json Objects = nlohmann::ordered_json::array();

  // Reads and checks a layout; throws std::runtime_error naming the file and the place.
  static RailLayout Read(const nlohmann::ordered_json& doc, const std::string& file);
};

}  // namespace cj::tools
