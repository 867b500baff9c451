// SPDX-License-Identifier: MIT
// Animation controllers: a controller that loads drives an animator for a few frames; one that
// does not is one error line.
#include <string>

#include "campaign_mutator.hpp"
#include "fuzz_data_folder.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/anim/animator_system.hpp"
#include "runtime/core/errors.hpp"

namespace {
const std::string kScene = R"({"objects": [{"name": "Animated", "components": [
  {"type": "Animator", "Controller": "anim/fuzz.controller.json"}],
  "children": [{"name": "Child"}]}]})";
}

CJ_CAMPAIGN_MUTATOR("")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cj::FuzzDataFolder::Write("anim/fuzz.controller.json", data, size);
  cj::Harness h;
  cj::FuzzDataFolder::Prepare(h);
  h.Rt().Service<cj::AnimatorSystem>().LoadController("anim/fuzz.controller.json");
  try {
    h.Load(kScene, "fuzz.scene.json");
  } catch (const cj::LoadError&) {
    return 0;
  }
  h.Steps(5, 0.25f);
  return 0;
}
