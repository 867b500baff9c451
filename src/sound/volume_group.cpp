// SPDX-License-Identifier: MIT
#include "sound/volume_group.hpp"

#include "runtime/audio/audio_source.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "settings/parent_settings.hpp"

namespace cj {

void VolumeGroup::Apply() {
  if (!_collected) {
    for (AudioSource* source : GetObject().GetComponentsInChildren<AudioSource>(true))
      _sources.emplace_back(source, source->Volume);
    _collected = true;
  }
  const float scale = static_cast<float>(ParentSettings(Prefs(), Log()).Volume(Setting)) / 100.0f;
  for (auto& [source, volume] : _sources)
    if (AudioSource* s = source.Get()) s->Volume = volume * scale;
}

}  // namespace cj
