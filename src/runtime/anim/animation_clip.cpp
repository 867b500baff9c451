// SPDX-License-Identifier: MIT
#include "runtime/anim/animation_clip.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/data/field_codec.hpp"

namespace cj {

// A key's value: a number, 2 to 4 numbers, a bool or a text.
template <>
struct FieldCodec<AnimValue> {
  static void Read(const Json& j, AnimValue& v, LoadContext& ctx) {
    // Starts from a blank value, so nothing of an earlier one stays in the members a branch leaves
    // alone.
    v = {};
    if (j.is_boolean()) {
      v.Kind = AnimValueKind::Bool;
      v.N = 1;
      v.V[0] = j.get<bool>() ? 1.0f : 0.0f;
    } else if (j.is_number()) {
      v.N = 1;
      FieldCodec<float>::Read(j, v.V[0], ctx);
    } else if (j.is_string()) {
      v.Kind = AnimValueKind::Text;
      // N stays 0 for a text, so number loops over the value do nothing.
      v.Text = j.get<std::string>();
    } else if (j.is_array() && !j.empty() && j.size() <= 4) {
      // An array of one number reads the same as the bare number.
      v.N = static_cast<int>(j.size());
      for (size_t i = 0; i < j.size(); ++i) FieldCodec<float>::Read(j[i], v.V[i], ctx);
    } else {
      ctx.Fail("expected a number, 2 to 4 numbers, a bool or a string, got " + JsonTypeName(j));
    }
  }
};

namespace {

// The file as written; Parse checks what the field tables cannot.
struct KeyFile {
  // Optional, so that a key without a time is told apart from a key at 0.
  std::optional<float> time;
  std::optional<AnimValue> value;
  bool step = false;
  static void Fields(FieldTable<KeyFile>& t) {
    t.Field("time", &KeyFile::time).Field("value", &KeyFile::value).Field("step", &KeyFile::step);
  }
};

struct TrackFile {
  std::string path;
  std::string property;
  std::vector<KeyFile> keys;
  // Makes every key of the track a step, whatever the key itself says.
  bool step = false;
  static void Fields(FieldTable<TrackFile>& t) {
    t.Field("path", &TrackFile::path)
        .Field("property", &TrackFile::property)
        .Field("keys", &TrackFile::keys)
        .Field("step", &TrackFile::step);
  }
};

struct EventFile {
  std::optional<float> time;
  std::string method;
  MethodArg argument;
  static void Fields(FieldTable<EventFile>& t) {
    t.Field("time", &EventFile::time)
        .Field("method", &EventFile::method)
        .Field("argument", &EventFile::argument);
  }
};

struct ClipFile {
  std::optional<float> length;
  bool loop = false;
  std::optional<float> redrawRate;
  std::vector<TrackFile> tracks;
  std::vector<EventFile> events;
  static void Fields(FieldTable<ClipFile>& t) {
    t.Field("length", &ClipFile::length)
        .Field("loop", &ClipFile::loop)
        .Field("redrawRate", &ClipFile::redrawRate)
        .Field("tracks", &ClipFile::tracks)
        .Field("events", &ClipFile::events);
  }
};

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Parse(const Json& doc, LoadContext& ctx) {
  ClipFile file;
  ctx.FieldName = "AnimationClip";
  FieldCodec<ClipFile>::Read(doc, file, ctx);
  auto at = [&ctx](const std::string& where) -> LoadContext& {
    ctx.FieldName = "AnimationClip." + where;
    return ctx;
  };
  auto time = [&at](const std::optional<float>& t, const std::string& where) {
    if (!t) at(where).Fail("expected a time");
    if (!(*t >= 0)) at(where).Fail("expected a time of 0 seconds or more");
    return *t;
  };
  auto clip = std::make_shared<AnimationClip>();
  clip->File = ctx.File();
  float last = 0;
  for (size_t i = 0; i < file.tracks.size(); ++i) {
    TrackFile& tf = file.tracks[i];
    std::string where = "tracks[" + std::to_string(i) + "]";
    if (tf.property.empty()) at(where + ".property").Fail("a track needs a property");
    if (tf.keys.empty()) at(where + ".keys").Fail("a track needs keys");
    AnimTrack track;
    track.Path = tf.path;
    track.Property = tf.property;
    for (size_t k = 0; k < tf.keys.size(); ++k) {
      KeyFile& kf = tf.keys[k];
      std::string kw = where + ".keys[" + std::to_string(k) + "]";
      if (!kf.value) at(kw + ".value").Fail("a key needs a value");
      AnimKey key;
      key.Time = time(kf.time, kw + ".time");
      key.Value = std::move(*kf.value);
      key.Step = tf.step || kf.step || key.Value.Kind != AnimValueKind::Number;
      const AnimValue& first = track.Keys.empty() ? key.Value : track.Keys.front().Value;
      if (key.Value.Kind != first.Kind || key.Value.N != first.N)
        at(kw + ".value").Fail("every key of a track needs the same kind of value");
      last = std::max(last, key.Time);
      track.Keys.push_back(std::move(key));
    }
    std::stable_sort(track.Keys.begin(), track.Keys.end(),
                     [](const AnimKey& a, const AnimKey& b) { return a.Time < b.Time; });
    clip->Tracks.push_back(std::move(track));
  }
  for (size_t i = 0; i < file.events.size(); ++i) {
    EventFile& ef = file.events[i];
    std::string where = "events[" + std::to_string(i) + "]";
    AnimEvent ev;
    ev.Time = time(ef.time, where + ".time");
    if (ef.method.empty()) at(where + ".method").Fail("an event needs a method name");
    ev.Method = std::move(ef.method);
    ev.Argument = std::move(ef.argument);
    last = std::max(last, ev.Time);
    clip->Events.push_back(std::move(ev));
  }
  std::stable_sort(clip->Events.begin(), clip->Events.end(),
                   [](const AnimEvent& a, const AnimEvent& b) { return a.Time < b.Time; });
  clip->Length = file.length ? time(file.length, "length") : last;
  clip->Loop = file.loop;
  if (file.redrawRate) {
    if (!(*file.redrawRate >= 0) || !std::isfinite(*file.redrawRate))
      at("redrawRate").Fail("expected redraws a second, 0 or more");
    clip->RedrawRate = *file.redrawRate;
  }
  // events past the end happen at the end
  for (auto& ev : clip->Events) ev.Time = std::min(ev.Time, clip->Length);
  clip->FindChanges();
  ctx.FieldName.clear();
  return clip;
}

namespace {
bool SameValue(const AnimValue& a, const AnimValue& b) {
  if (a.Kind != b.Kind || a.N != b.N || a.Text != b.Text) return false;
  for (int i = 0; i < a.N; ++i)
    if (a.V[i] != b.V[i]) return false;
  return true;
}
}  // namespace

void AnimationClip::FindChanges() {
  _changes.clear();
  for (const AnimTrack& track : Tracks) {
    const auto& keys = track.Keys;
    for (size_t k = 1; k < keys.size(); ++k) {
      const AnimKey &a = keys[k - 1], &b = keys[k];
      if (SameValue(a.Value, b.Value)) continue;
      if (a.Step || b.Time <= a.Time)
        _changes.push_back({b.Time, b.Time});
      else
        _changes.push_back({a.Time, b.Time});
    }
    if (Loop && !keys.empty() && !SameValue(Sample(track, Length), Sample(track, 0)))
      _changes.push_back({0, 0});
  }
  for (const AnimEvent& e : Events) _changes.push_back({e.Time, e.Time});
  std::sort(_changes.begin(), _changes.end(),
            [](const Change& a, const Change& b) { return a.From < b.From; });
  std::vector<Change> merged;
  for (const Change& c : _changes) {
    if (!merged.empty() && c.From <= merged.back().To && c.From > merged.back().From)
      merged.back().To = std::max(merged.back().To, c.To);
    else if (!merged.empty() && c.From == merged.back().From)
      merged.back().To = std::max(merged.back().To, c.To);
    else
      merged.push_back(c);
  }
  _changes = std::move(merged);
}

double AnimationClip::StillFor(double time) const {
  for (const Change& c : _changes) {
    if (time < c.From) return c.From - time;
    if (time < c.To || time == c.From) return 0;
  }
  if (Loop && !_changes.empty() && Length > 0) return Length - time + _changes.front().From;
  return std::numeric_limits<double>::infinity();
}

// Finds the first key later than `time` and blends from the one before it. With 10 at 0 s and 20
// at 2 s, time 0.5 gives s = 0.25 and the value 12.5. Outside the keys the nearest end value
// holds, with no extrapolation. The track must have at least one key.
AnimValue AnimationClip::Sample(const AnimTrack& track, float time) {
  const auto& keys = track.Keys;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const AnimKey& k) { return t < k.Time; });
  if (next == keys.begin()) return keys.front().Value;
  if (next == keys.end()) return keys.back().Value;
  const AnimKey& a = *(next - 1);
  const AnimKey& b = *next;
  if (a.Step || b.Time <= a.Time) return a.Value;
  float s = (time - a.Time) / (b.Time - a.Time);
  // Copying the earlier key carries over the kind and count; just the numbers are blended.
  AnimValue v = a.Value;
  for (int i = 0; i < v.N; ++i) v.V[i] = Lerp(a.Value.V[i], b.Value.V[i], s);
  return v;
}

}  // namespace cj
