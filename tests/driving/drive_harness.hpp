// SPDX-License-Identifier: MIT
#pragma once
// A harness with the rail, train, driving, sound and render components and the drive test
// scene's TrainGoal (the scenes draw their rails and cars), and locomotives written as scene JSON.
#include <nlohmann/json.hpp>
#include <string>

#include "driving/driving_components.hpp"
#include "driving/engine_driver.hpp"
#include "driving/train_goal.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/render/render_components.hpp"

namespace cj::Rails::test {

class DriveHarness : public Harness {
 public:
  DriveHarness() {
    RegisterDrivingComponents(Reg());
    RegisterRenderComponents(Reg());
  }
};

// A locomotive object: car, slider, path tracker, driver (with `driver` fields merged in).
inline nlohmann::json Locomotive(const std::string& name, float x, float y,
                                 const nlohmann::json& driver = {}, float width = 4) {
  nlohmann::json d = {{"type", "EngineDriver"}};
  for (auto& [k, v] : driver.items()) d[k] = v;
  return {{"name", name},
          {"position", {x, y, 0}},
          {"components",
           {{{"type", "Car"}, {"Width", width}},
            {{"type", "SliderComponent"}},
            {{"type", "PathTracker"}},
            d}}};
}

inline std::string Objects(std::initializer_list<nlohmann::json> objects) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& o : objects) list.push_back(o);
  return nlohmann::json{{"objects", list}}.dump();
}

}  // namespace cj::Rails::test
