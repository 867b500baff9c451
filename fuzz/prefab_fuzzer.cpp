// SPDX-License-Identifier: MIT
// Prefab files, placed twice in a scene and named once by a reference (which builds its template),
// then run for a few frames.
#include <string>

#include "campaign_mutator.hpp"
#include "fuzz_data_folder.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/core/errors.hpp"

namespace {
const std::string kScene = R"({"objects": [
  {"name": "A", "prefab": "prefabs/fuzz.prefab.json"},
  {"name": "Holder", "children": [{"name": "B", "prefab": "prefabs/fuzz.prefab.json", "position": [1, 0, 0]}]},
  {"name": "Spawner", "components": [{"type": "PrefabSpawner", "Prefab": "prefabs/fuzz.prefab.json"}]}]})";
}

CJ_CAMPAIGN_MUTATOR("")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cj::FuzzDataFolder::Write("prefabs/fuzz.prefab.json", data, size);
  cj::Harness h;
  cj::FuzzDataFolder::Prepare(h);
  try {
    h.Load(kScene, "fuzz.scene.json");
  } catch (const cj::LoadError&) {
    return 0;
  }
  h.Steps(3);
  return 0;
}
