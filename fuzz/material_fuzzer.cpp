// SPDX-License-Identifier: MIT
// Material files: one loads, or fails with a LoadError naming it.
#include "campaign_mutator.hpp"
#include "fuzz_data_folder.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/render/materials.hpp"

CJ_CAMPAIGN_MUTATOR("")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cj::FuzzDataFolder::Write("materials/fuzz.material.json", data, size);
  cj::Harness h;
  cj::FuzzDataFolder::Prepare(h);
  try {
    h.Rt().Service<cj::Materials>().Load("materials/fuzz.material.json");
  } catch (const cj::LoadError&) {
  }
  return 0;
}
