// SPDX-License-Identifier: MIT
#pragma once
// Scales every sound source below this object by a volume setting of the parents' panel
// (effects or voice), on top of each source's own configured volume.
#include <string>
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class AudioSource;
class Object;

class VolumeGroup : public Component {
 public:
  // The preference that holds the group's volume: "EffectsVolume" or "VoiceVolume".
  std::string Setting = "EffectsVolume";

  // Reads the setting again and applies it (after a parent changed it).
  void Apply();
  // Takes in the sources of `below`, built under the group after it started (a language's
  // voices), at the group's volume; the group's sources that are gone are let go.
  void Add(Object& below);

  void OnStart() override { Apply(); }

 private:
  // The setting's volume, 0 to 1.
  float Scale();

  // Each source with the volume it was configured with.
  std::vector<std::pair<Ref<AudioSource>, float>> _sources;
  bool _collected = false;
};

}  // namespace cj
