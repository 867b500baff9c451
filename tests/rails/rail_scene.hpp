// SPDX-License-Identifier: MIT
#pragma once
// Small rail scenes for the tests: straight curves written as scene JSON.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/headless/harness.hpp"
#include "rails/rail_curve.hpp"
#include "rails/rails_components.hpp"
#include "runtime/render/render_components.hpp"

namespace cj::Rails::testing {

struct CurveSpec {
  std::string Name;
  Vec3 From, To;  // local positions of the two ends
  int NumPoints = 11;
  Vec3 Position{};  // placement of the curve's object
  float Scale = 1;
  float RotationZ = 0;  // degrees
};

inline nlohmann::json ToJson(const Vec3& v) {
  return {v.x, v.y, v.z};
}

// A straight curve object: evenly spaced points, the end points exactly as given.
inline nlohmann::json CurveObject(const CurveSpec& c) {
  nlohmann::json points = nlohmann::json::array(), directions = nlohmann::json::array();
  for (int i = 0; i < c.NumPoints; ++i) {
    const float s = static_cast<float>(i) / static_cast<float>(c.NumPoints - 1);
    points.push_back(ToJson(i == c.NumPoints - 1 ? c.To : c.From + (c.To - c.From) * s));
    directions.push_back(ToJson(c.To - c.From));
  }
  return {{"name", c.Name},
          {"position", ToJson(c.Position)},
          {"rotation", c.RotationZ},
          {"scale", c.Scale},
          {"components",
           {{{"type", "RailCurve"},
             {"Spline", {{"Points", points}, {"Directions", directions}}},
             {"StartPoint", {{"LocalPosition", ToJson(c.From)}}},
             {"FinishPoint", {{"LocalPosition", ToJson(c.To)}}}}}}};
}

inline std::string Scene(const std::vector<CurveSpec>& curves,
                         const std::vector<nlohmann::json>& more = {}) {
  nlohmann::json objects = nlohmann::json::array();
  for (auto& c : curves) objects.push_back(CurveObject(c));
  for (auto& o : more) objects.push_back(o);
  return nlohmann::json{{"objects", objects}}.dump();
}

// A harness with the rail and render components; Load builds the scene and runs one frame, so that
// every curve has joined its endpoints.
class RailHarness : public Harness {
 public:
  RailHarness() {
    RegisterRailsComponents(Reg());
    RegisterRenderComponents(Reg());  // the baked scenes draw their rails
  }
  void LoadAndStart(const std::string& json) {
    Load(json);
    Step();
  }
  RailCurve* Curve(std::string_view name) { return Get<RailCurve>(name); }
};

}  // namespace cj::Rails::testing
