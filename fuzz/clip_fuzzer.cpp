// SPDX-License-Identifier: MIT
// Animation clips: a clip that loads is sampled across and beyond its length.
#include "campaign_mutator.hpp"
#include "fuzz_data_folder.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/anim/animation_clip.hpp"
#include "runtime/anim/animator_system.hpp"

CJ_CAMPAIGN_MUTATOR("")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cj::FuzzDataFolder::Write("anim/fuzz.clip.json", data, size);
  cj::Harness h;
  cj::FuzzDataFolder::Prepare(h);
  auto clip = h.Rt().Service<cj::AnimatorSystem>().LoadClip("anim/fuzz.clip.json");
  if (!clip) return 0;
  for (const cj::AnimTrack& track : clip->Tracks)
    for (float t : {-1.0f, 0.0f, clip->Length * 0.5f, clip->Length, clip->Length * 2 + 1})
      cj::AnimationClip::Sample(track, t);
  return 0;
}
