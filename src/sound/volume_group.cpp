// SPDX-License-Identifier: MIT
#include "sound/volume_group.hpp"

#include "runtime/audio/audio_source.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "settings/parent_settings.hpp"

namespace cj {

float VolumeGroup::Scale() {
  return static_cast<float>(ParentSettings(Prefs(), Log()).Volume(Setting)) / 100.0f;
}

void VolumeGroup::Apply() {
  if (!_collected) {
    for (AudioSource* source : GetObject().GetComponentsInChildren<AudioSource>(true))
      _sources.emplace_back(source, source->Volume);
    _collected = true;
  }
  const float scale = Scale();
  for (auto& [source, volume] : _sources)
    if (AudioSource* s = source.Get()) s->Volume = volume * scale;
}

void VolumeGroup::Add(Object& below) {
  if (!_collected) return;  // the group's start collects them with the others
  std::erase_if(_sources, [](const auto& entry) { return !entry.first; });
  const size_t first = _sources.size();
  for (AudioSource* source : below.GetComponentsInChildren<AudioSource>(true))
    _sources.emplace_back(source, source->Volume);
  const float scale = Scale();
  for (size_t i = first; i < _sources.size(); ++i)
    _sources[i].first->Volume = _sources[i].second * scale;
}

}  // namespace cj
