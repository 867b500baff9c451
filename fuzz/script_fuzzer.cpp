// SPDX-License-Identifier: MIT
// Scripted input: a script is refused with an ArgumentError, or every event it holds has a
// finite time that is not negative, and all of it is fed by the last of those times.
#include <cmath>
#include <cstdlib>
#include <string>

#include "campaign_mutator.hpp"
#include "fuzz_data_folder.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/input/script.hpp"

CJ_CAMPAIGN_MUTATOR("")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cj::Script script;
  try {
    script = cj::Script::Parse(std::string(cj::FuzzDataFolder::Text(data, size)), "fuzz.txt");
  } catch (const cj::ArgumentError&) {
    return 0;
  }
  double last = 0;
  for (const cj::ScriptEvent& e : script.Events()) {
    if (!std::isfinite(e.At) || e.At < last) std::abort();
    last = e.At;
  }
  cj::Harness h;
  script.Feed(last, h.Input(), h.Rt().MainCamera());
  // everything was due by the last time: nothing is left to come
  if (!script.Feed(last + 1, h.Input(), h.Rt().MainCamera()).empty()) std::abort();
  h.Step();
  return 0;
}
