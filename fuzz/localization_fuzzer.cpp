// SPDX-License-Identifier: MIT
// The localisation table: whatever the file holds, every language it offers can be chosen and
// every lookup answers.
#include <string>
#include <vector>

#include "campaign_mutator.hpp"
#include "fuzz_data_folder.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/ui/localization.hpp"

CJ_CAMPAIGN_MUTATOR("")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cj::FuzzDataFolder::Write("localization.json", data, size);
  cj::Harness h;
  cj::FuzzDataFolder::Prepare(h);
  auto& table = h.Rt().Service<cj::Localization>();
  std::vector<std::string> languages = table.KnownLanguages();
  for (const std::string& language : languages) {
    table.SetCurrentLanguage(language);
    table.Get("Welcome", false);
    table.TryGet("");
  }
  table.SetCurrentLanguage("NoSuchLanguage");
  return 0;
}
