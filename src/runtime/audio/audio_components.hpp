// SPDX-License-Identifier: MIT
#pragma once
namespace cj {
class Registry;
// AudioSource.
void RegisterAudioComponents(Registry& registry);
}  // namespace cj
