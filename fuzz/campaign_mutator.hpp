// SPDX-License-Identifier: MIT
#pragma once
// The mutations of the bad-data campaigns, on top of libFuzzer's own: numbers beyond a float or
// not finite, nesting far past the loaders' limit, a piece (an element, a path segment, an
// array entry) repeated until the input is as large as it may be, and a text of another kind
// put in place (a vertex shader where a fragment one belongs). A target passes its inputs'
// other kind of text, if it has one, through `swapIn`.
#include <cstddef>
#include <cstdint>
#include <string>

namespace cj {

size_t CampaignMutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed,
                      const std::string& swapIn = "");

}  // namespace cj

// Makes CampaignMutate the target's mutator.
#define CJ_CAMPAIGN_MUTATOR(swapIn)                                                     \
  extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, \
                                            unsigned seed) {                            \
    return cj::CampaignMutate(data, size, maxSize, seed, swapIn);                       \
  }
