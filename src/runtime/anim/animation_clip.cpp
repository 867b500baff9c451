#include "runtime/anim/animation_clip.hpp"

#include <algorithm>

#include "runtime/anim/anim_json.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/data/callback_list.hpp"

namespace cj {

namespace {

using anim_json::CheckKeys;
using anim_json::Fail;

AnimValue ReadValue(const Json& j, const std::string& file, const std::string& where) {
  AnimValue v;
  if (j.is_boolean()) {
    v.Kind = AnimValueKind::Bool;
    v.N = 1;
    v.V[0] = j.get<bool>() ? 1.0f : 0.0f;
  } else if (j.is_number()) {
    v.N = 1;
    v.V[0] = j.get<float>();
  } else if (j.is_string()) {
    v.Kind = AnimValueKind::Text;
    v.Text = j.get<std::string>();
  } else if (j.is_array() && !j.empty() && j.size() <= 4) {
    v.N = static_cast<int>(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) Fail(file, where, "expected numbers");
      v.V[i] = j[i].get<float>();
    }
  } else {
    Fail(file, where, "expected a number, 2 to 4 numbers, a bool or a string");
  }
  return v;
}

float ReadTime(const Json& j, const std::string& file, const std::string& where) {
  if (!j.is_number() || j.get<float>() < 0)
    Fail(file, where, "expected a time of 0 seconds or more");
  return j.get<float>();
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Parse(const Json& doc, const std::string& file) {
  auto clip = std::make_shared<AnimationClip>();
  clip->File = file;
  CheckKeys(doc, {"length", "loop", "tracks", "events"}, file, "clip");
  float last = 0;
  if (doc.contains("tracks")) {
    if (!doc["tracks"].is_array()) Fail(file, "tracks", "expected an array");
    for (size_t i = 0; i < doc["tracks"].size(); ++i) {
      const Json& t = doc["tracks"][i];
      std::string where = "tracks[" + std::to_string(i) + "]";
      CheckKeys(t, {"path", "property", "keys", "step"}, file, where);
      AnimTrack track;
      if (t.contains("path")) {
        if (!t["path"].is_string()) Fail(file, where + ".path", "expected a string");
        track.Path = t["path"].get<std::string>();
      }
      if (!t.contains("property") || !t["property"].is_string())
        Fail(file, where + ".property", "expected a string");
      track.Property = t["property"].get<std::string>();
      bool allStep = t.value("step", false);
      if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
        Fail(file, where + ".keys", "expected an array of keys");
      for (size_t k = 0; k < t["keys"].size(); ++k) {
        const Json& kj = t["keys"][k];
        std::string kw = where + ".keys[" + std::to_string(k) + "]";
        CheckKeys(kj, {"time", "value", "step"}, file, kw);
        if (!kj.contains("time") || !kj.contains("value"))
          Fail(file, kw, "a key needs a time and a value");
        AnimKey key;
        key.Time = ReadTime(kj["time"], file, kw + ".time");
        key.Value = ReadValue(kj["value"], file, kw + ".value");
        key.Step = allStep || kj.value("step", false) || key.Value.Kind != AnimValueKind::Number;
        const AnimValue& first = track.Keys.empty() ? key.Value : track.Keys.front().Value;
        if (key.Value.Kind != first.Kind || key.Value.N != first.N)
          Fail(file, kw + ".value", "every key of a track needs the same kind of value");
        last = std::max(last, key.Time);
        track.Keys.push_back(std::move(key));
      }
      std::stable_sort(track.Keys.begin(), track.Keys.end(),
                       [](const AnimKey& a, const AnimKey& b) { return a.Time < b.Time; });
      clip->Tracks.push_back(std::move(track));
    }
  }
  if (doc.contains("events")) {
    if (!doc["events"].is_array()) Fail(file, "events", "expected an array");
    for (size_t i = 0; i < doc["events"].size(); ++i) {
      const Json& e = doc["events"][i];
      std::string where = "events[" + std::to_string(i) + "]";
      CheckKeys(e, {"time", "method", "argument"}, file, where);
      AnimEvent ev;
      if (!e.contains("time")) Fail(file, where, "an event needs a time");
      ev.Time = ReadTime(e["time"], file, where + ".time");
      if (!e.contains("method") || !e["method"].is_string() ||
          e["method"].get<std::string>().empty())
        Fail(file, where + ".method", "expected a method name");
      ev.Method = e["method"].get<std::string>();
      if (e.contains("argument")) {
        const Json& a = e["argument"];
        if (!a.is_string() && !a.is_number() && !a.is_boolean())
          Fail(file, where + ".argument", "expected a string, a number or a bool");
        ev.Argument = ToMethodArg(a);
      }
      last = std::max(last, ev.Time);
      clip->Events.push_back(std::move(ev));
    }
    std::stable_sort(clip->Events.begin(), clip->Events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.Time < b.Time; });
  }
  clip->Length = last;
  if (doc.contains("length")) clip->Length = ReadTime(doc["length"], file, "length");
  if (doc.contains("loop")) {
    if (!doc["loop"].is_boolean()) Fail(file, "loop", "expected true or false");
    clip->Loop = doc["loop"].get<bool>();
  }
  // events past the end happen at the end
  for (auto& ev : clip->Events) ev.Time = std::min(ev.Time, clip->Length);
  return clip;
}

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
  AnimValue v = a.Value;
  for (int i = 0; i < v.N; ++i) v.V[i] = Lerp(a.Value.V[i], b.Value.V[i], s);
  return v;
}

}  // namespace cj
