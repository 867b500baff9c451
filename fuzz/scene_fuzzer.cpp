// SPDX-License-Identifier: MIT
// Scene files: any input either loads and runs a few frames, or fails its load with a LoadError.
// Anything else that escapes (another exception, a signal, a sanitizer report) is a fault.
#include "campaign_mutator.hpp"
#include "fuzz_data_folder.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/core/errors.hpp"

CJ_CAMPAIGN_MUTATOR("")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cj::FuzzDataFolder::Write("scenes/Fuzz.scene.json", data, size);
  cj::Harness h;
  cj::FuzzDataFolder::Prepare(h);
  try {
    h.Rt().LoadSceneNow("Fuzz");
  } catch (const cj::LoadError&) {
    return 0;
  }
  h.Steps(3);
  return 0;
}
