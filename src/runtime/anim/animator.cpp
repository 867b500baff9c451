// SPDX-License-Identifier: MIT
#include "runtime/anim/animator.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "runtime/anim/animator_playback.hpp"
#include "runtime/anim/animator_system.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/data/registry.hpp"

namespace cj {

namespace {
// A frame that jumps across many passes of a short looping clip fires each event once per pass
// crossed, in time order, but for no more than this many passes.
constexpr int kMaxPassesPerFrame = 16;

// A trigger condition ignores c.Value: pending is enough.
bool Holds(const AnimCondition& c, int value) {
  switch (c.Test) {
    case AnimCondition::Mode::Equals:
      return value == c.Value;
    case AnimCondition::Mode::NotEqual:
      return value != c.Value;
    case AnimCondition::Mode::Greater:
      return value > c.Value;
    case AnimCondition::Mode::Less:
      return value < c.Value;
    case AnimCondition::Mode::Trigger:
      return value != 0;
  }
  return false;
}

// Why a key of a track whose texts name files ("sprite") may not be opened; "" when all may.
std::string AssetPathProblem(const Assets& assets, const AnimProperty& property,
                             const AnimTrack& track) {
  if (!property.AssetPaths) return "";
  for (auto& key : track.Keys)
    if (!key.Value.Text.empty())
      if (std::string problem = assets.Problem(key.Value.Text); !problem.empty()) return problem;
  return "";
}
}  // namespace

// values set before the animator is created (its object still inactive) are kept for it
Animator::Animator() : _playback(std::make_unique<AnimatorPlayback>()) {}
Animator::~Animator() = default;

void Animator::OnDestroy() {
  if (auto* system = GetRuntime().FindService<AnimatorSystem>()) system->Remove(*this);
}

void Animator::OnCreate() {
  auto& system = GetRuntime().Service<AnimatorSystem>();
  // Comes before the early returns, so an animator without a usable controller is registered as
  // well.
  system.Add(*this);
  if (Controller.Empty()) return;
  _controller = system.LoadController(Controller.Path);
  if (!_controller) return;
  auto& pb = *_playback;
  // Values is filled in the order of Parameters, so an index from FindParameter, or the one stored
  // in a condition, fits both. A value set earlier under the same name and type beats the file's
  // default.
  for (auto& p : _controller->Parameters) {
    int value = p.Type == AnimParameterType::Trigger ? 0 : p.Default;
    if (p.Type == AnimParameterType::Bool && pb.FreeBools.count(p.Name))
      value = pb.FreeBools[p.Name] ? 1 : 0;
    if (p.Type == AnimParameterType::Int && pb.FreeInts.count(p.Name)) value = pb.FreeInts[p.Name];
    if (p.Type == AnimParameterType::Trigger && pb.FreeTriggers.count(p.Name)) value = 1;
    pb.Values.push_back(value);
  }
  // From here on the setters go by index. Early values whose name or type matched no parameter are
  // dropped.
  pb.FreeBools.clear();
  pb.FreeInts.clear();
  pb.FreeTriggers.clear();
  auto& targets = GetRuntime().Service<AnimTargetRegistry>();
  auto& assets = GetRuntime().Service<Assets>();
  // One list per state, left empty for a state without a clip, so that pb.State can index it
  // directly.
  pb.Tracks.resize(_controller->States.size());
  for (size_t s = 0; s < _controller->States.size(); ++s) {
    const auto& clip = _controller->States[s].Clip;
    if (!clip) continue;
    for (auto& track : clip->Tracks) {
      Object* target = track.Path.empty() ? &GetObject() : GetObject().Find(track.Path);
      // A track that cannot be bound is reported and left out; the rest of the clip still plays.
      if (!target) {
        ReportOnce("path " + clip->File + track.Path,
                   fmt::format("Animation clip {}: {} has no child {}", clip->File,
                               GetObject().Path(), track.Path));
        continue;
      }
      const AnimProperty* prop = targets.Resolve(track.Property);
      if (!prop) {
        ReportOnce("property " + clip->File + track.Property,
                   fmt::format("Animation clip {}: nothing animates the property \"{}\"",
                               clip->File, track.Property));
        continue;
      }
      // The first key speaks for the track, since Parse refuses mixed kinds. Component fields skip
      // this test because their own reader judges the value.
      if (!prop->AnyKind && prop->Kind != track.Keys.front().Value.Kind) {
        ReportOnce("kind " + clip->File + track.Property,
                   fmt::format("Animation clip {}: the keys of \"{}\" have the wrong kind of value",
                               clip->File, track.Property));
        continue;
      }
      if (std::string problem = AssetPathProblem(assets, *prop, track); !problem.empty()) {
        ReportOnce(
            "asset " + clip->File + track.Property,
            fmt::format("Animation clip {}: \"{}\": {}", clip->File, track.Property, problem));
        continue;
      }
      // Stores pointers, not copies: the track lives in the clip that the controller's state
      // refers to, and the property lives in the registry's map.
      pb.Tracks[s].push_back({&track, Ref<Object>(target), prop});
    }
  }
  EnterState(_controller->DefaultState, 0);
  // Shows the starting pose at once instead of waiting for the first Advance.
  ApplyPose();
}

// ---------------------------------------------------------------- parameters
//
// The clock sets its animators' parameters every frame. To keep the trace readable, bool, int
// and speed lines are written only when the value changes; trigger and reset lines are written
// for every call, play lines unless the call repeats a held pose exactly, and a state line when
// a state is entered.

bool Animator::Tracing() const {
  return Trace().Enabled(TraceCategory::Anim);
}

void Animator::Write(const std::string& text) const {
  Trace().Write(TraceCategory::Anim, GetObject().Path() + " " + text);
}

void Animator::ReportOnce(const std::string& key, const std::string& message) const {
  // insert reports whether the key is new, so a repeated key logs nothing. Getters and setters
  // build the same key, so an unknown bool "x" is logged once however it is used.
  if (_playback->Reported.insert(key).second) Log().Error("{0}", message);
}

namespace {
std::string NoParameter(const Animator& a, const std::string& file, const char* type,
                        const std::string& name) {
  return fmt::format("Animator {}: controller {} has no {} parameter \"{}\"", a.GetObject().Path(),
                     file, type, name);
}
}  // namespace

// Writes by name while there is no controller and by index after that. A name not seen before
// counts as false, so a first SetBool(name, false) leaves no trace line.
void Animator::SetBool(const std::string& name, bool value) {
  if (!_playback) return;
  auto& pb = *_playback;
  bool old = false;
  if (!_controller) {
    auto it = pb.FreeBools.find(name);
    old = it != pb.FreeBools.end() && it->second;
    pb.FreeBools[name] = value;
  } else {
    int i = _controller->FindParameter(name, AnimParameterType::Bool);
    if (i < 0)
      return ReportOnce("bool " + name, NoParameter(*this, _controller->File, "bool", name));
    old = pb.Values[i] != 0;
    pb.Values[i] = value ? 1 : 0;
  }
  if (old != value && Tracing()) Write(fmt::format("bool {} {}", name, value));
}

bool Animator::GetBool(const std::string& name) const {
  if (!_playback) return false;
  if (!_controller) {
    auto it = _playback->FreeBools.find(name);
    return it != _playback->FreeBools.end() && it->second;
  }
  int i = _controller->FindParameter(name, AnimParameterType::Bool);
  // The comma operator reports first and then yields false as the result.
  if (i < 0)
    return ReportOnce("bool " + name, NoParameter(*this, _controller->File, "bool", name)), false;
  return _playback->Values[i] != 0;
}

void Animator::SetInteger(const std::string& name, int value) {
  if (!_playback) return;
  auto& pb = *_playback;
  int old = 0;
  if (!_controller) {
    auto it = pb.FreeInts.find(name);
    // An unset name counts as 0, the same value GetInteger returns for it.
    old = it != pb.FreeInts.end() ? it->second : 0;
    pb.FreeInts[name] = value;
  } else {
    int i = _controller->FindParameter(name, AnimParameterType::Int);
    if (i < 0) return ReportOnce("int " + name, NoParameter(*this, _controller->File, "int", name));
    old = pb.Values[i];
    pb.Values[i] = value;
  }
  if (old != value && Tracing()) Write(fmt::format("int {} {}", name, value));
}

int Animator::GetInteger(const std::string& name) const {
  if (!_playback) return 0;
  if (!_controller) {
    auto it = _playback->FreeInts.find(name);
    return it != _playback->FreeInts.end() ? it->second : 0;
  }
  int i = _controller->FindParameter(name, AnimParameterType::Int);
  if (i < 0)
    return ReportOnce("int " + name, NoParameter(*this, _controller->File, "int", name)), 0;
  return _playback->Values[i];
}

void Animator::SetTrigger(const std::string& name) {
  if (!_playback) return;
  // Traced before the name is looked up, so a trigger the controller does not have still shows in
  // the trace.
  if (Tracing()) Write("trigger " + name);
  if (!_controller) {
    _playback->FreeTriggers.insert(name);
    return;
  }
  int i = _controller->FindParameter(name, AnimParameterType::Trigger);
  if (i < 0)
    return ReportOnce("trigger " + name, NoParameter(*this, _controller->File, "trigger", name));
  // Pending is a flag, not a count: two calls before a transition takes the trigger act as one.
  _playback->Values[i] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
  if (!_playback) return;
  if (Tracing()) Write("reset " + name);
  if (!_controller) {
    _playback->FreeTriggers.erase(name);
    return;
  }
  int i = _controller->FindParameter(name, AnimParameterType::Trigger);
  if (i < 0)
    return ReportOnce("trigger " + name, NoParameter(*this, _controller->File, "trigger", name));
  _playback->Values[i] = 0;
}

// Unlike the other getters, this one returns false for an unknown name without reporting it.
bool Animator::IsTriggerPending(const std::string& name) const {
  if (!_playback) return false;
  if (!_controller) return _playback->FreeTriggers.count(name) != 0;
  int i = _controller->FindParameter(name, AnimParameterType::Trigger);
  return i >= 0 && _playback->Values[i] != 0;
}

void Animator::SetSpeed(float speed) {
  // Must run before the assignment, as it compares with the old speed.
  if (speed != _speed && _playback && Tracing()) Write(fmt::format("speed {}", speed));
  _speed = speed;
}

// ---------------------------------------------------------------- states

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  if (!_playback) return;
  // Has to be worked out before EnterState overwrites the state and time. It silences just the
  // trace line; the state is still entered again.
  bool heldRepeat =
      _speed == 0 && CurrentStateName() == state && NormalizedTime() == normalizedTime;
  if (Tracing() && !heldRepeat) Write(fmt::format("play {} {}", state, normalizedTime));
  if (!_controller) {
    _playback->FreeState = state;
    _playback->FreeTime = normalizedTime;
    return;
  }
  if (layer != 0)
    return ReportOnce(
        "layer " + std::to_string(layer),
        fmt::format("Animator {}: no layer {} (only layer 0 exists)", GetObject().Path(), layer));
  int i = _controller->FindState(state);
  if (i < 0)
    return ReportOnce("state " + state,
                      fmt::format("Animator {}: controller {} has no state \"{}\"",
                                  GetObject().Path(), _controller->File, state));
  // Restarts the state even if it is already the current one. The pose itself changes at the next
  // ApplyPose.
  EnterState(i, normalizedTime);
}

std::string Animator::CurrentStateName() const {
  if (!_playback) return "";
  if (!_controller) return _playback->FreeState;
  return _playback->State >= 0 ? _controller->States[_playback->State].Name : "";
}

// Needs a controller and a current state; callers check both or have just set them.
float Animator::StateLength() const {
  return _controller->States[_playback->State].Length();
}

float Animator::NormalizedTime() const {
  if (!_playback) return 0;
  if (!_controller) return _playback->FreeTime;
  if (_playback->State < 0) return 0;
  float length = StateLength();
  // A state without length has no share to measure, so it counts as finished once time has moved
  // forward. An exit time of 1 is then met after the first forward step.
  if (length <= 0) return _playback->Time > 0 ? 1.0f : 0.0f;
  // Time is not wrapped for loops: 2.5 s into a 2 s clip gives 1.25, one full pass and a quarter
  // of the next.
  return static_cast<float>(_playback->Time / length);
}

// Sets the playhead from the normalised time: 0.5 of a 4 s state starts at 2 s. Re-entering the
// same state also clears the end-event flag and raises the generation, and differs just in writing
// no state line. The caller must pass a valid index.
void Animator::EnterState(int state, float normalizedTime) {
  auto& pb = *_playback;
  bool entered = pb.State != state;
  pb.State = state;
  pb.Time = static_cast<double>(normalizedTime) * StateLength();
  pb.EndEventsDone = false;
  ++pb.Generation;
  if (entered && Tracing()) Write("state " + _controller->States[state].Name);
}

// ---------------------------------------------------------------- the frame

void Animator::Advance(float dt) {
  if (!_controller || !_playback || _playback->State < 0) return;
  auto& pb = *_playback;
  const AnimState& state = _controller->States[pb.State];
  double from = pb.Time;
  // The two speeds multiply: dt 0.02 at speed 2 in a state of speed 0.5 moves the playhead by 0.02
  // s.
  double to = from + static_cast<double>(dt) * _speed * state.Speed;
  // Played backwards, a state that does not loop stops at its start. There is no upper stop, so
  // its normalised time can pass 1 and later exit times can still be met.
  if (!state.Loops()) to = std::max(to, 0.0);
  // Stored before the events fire, so a method they call reads the new time.
  pb.Time = to;
  // Taken before FireEvents, whose calls may reach Play on this animator.
  unsigned generation = pb.Generation;
  // Standing still or moving backwards fires no events.
  if (to > from) FireEvents(from, to);
  // an event that played a state has decided where this animator stands
  if (pb.Generation == generation) TryTransitions();
  // Comes last, so a state entered in this frame already shows its pose.
  ApplyPose();
}

FrameDue Animator::NextChange() const {
  if (!_controller || !_playback || _playback->State < 0)
    return FrameDue::StillFor(FrameDue::kNever);
  const auto& pb = *_playback;
  const AnimState& state = _controller->States[pb.State];
  const double rate = static_cast<double>(_speed) * state.Speed;
  for (auto& t : _controller->Transitions) {
    if (t.From != AnimTransition::kAnyState && t.From != pb.State) continue;
    if (t.From == AnimTransition::kAnyState && t.To == pb.State && !t.ToSelf) continue;
    bool all = std::all_of(t.Conditions.begin(), t.Conditions.end(), [&](const AnimCondition& c) {
      return Holds(c, pb.Values[c.Parameter]);
    });
    // taken in the next frame, or once the playhead reaches its exit time
    if (all && (!t.HasExitTime || NormalizedTime() >= t.ExitTime || rate > 0))
      return FrameDue::Now();
  }
  if (rate == 0 || !state.Clip) return FrameDue::StillFor(FrameDue::kNever);
  const AnimationClip& clip = *state.Clip;
  if (!state.Loops()) {
    // at rest on its last pose (or its first, played backwards), its end events fired
    const bool atEnd = rate > 0
                           ? pb.Time >= clip.Length && (pb.EndEventsDone || clip.Events.empty())
                           : pb.Time <= 0;
    if (atEnd) return FrameDue::StillFor(FrameDue::kNever);
  }
  // forwards, a stretch of the clip in which nothing changes needs no frames
  if (rate > 0) {
    const double length = clip.Length;
    const double at = state.Loops() ? std::fmod(pb.Time, length) : std::min(pb.Time, length);
    if (const double still = clip.StillFor(at); still > 0) return FrameDue::StillFor(still / rate);
  }
  return clip.RedrawRate > 0 ? FrameDue::Redraw(1.0 / clip.RedrawRate) : FrameDue::Now();
}

// Events fire when the playhead moves across them: an event at time e fires in the frame that
// moves from a to b with a <= e < b, so an event at the start fires in the first frame after
// Play or a state entry; a clip that does not loop fires the events at its end once when it
// gets there. Held (speed 0) or jumped-to poses fire nothing.
void Animator::FireEvents(double from, double to) {
  auto& pb = *_playback;
  const AnimState& state = _controller->States[pb.State];
  if (!state.Clip || state.Clip->Events.empty()) return;
  const AnimationClip& clip = *state.Clip;
  double length = clip.Length;
  auto due = std::move(pb.DueEvents);
  due.clear();
  if (state.Loops()) {
    double firstPass = std::floor(from / length);
    for (auto& ev : clip.Events) {
      int fired = 0;
      for (double pass = firstPass; fired < kMaxPassesPerFrame; ++pass) {
        double at = pass * length + ev.Time;
        if (at >= to) break;
        if (at >= from) {
          due.emplace_back(at, &ev);
          ++fired;
        }
      }
    }
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
  } else {
    double a = std::min(from, length), b = std::min(to, length);
    for (auto& ev : clip.Events) {
      if (ev.Time < length ? (a <= ev.Time && ev.Time < b) : (to >= length && !pb.EndEventsDone))
        due.emplace_back(ev.Time, &ev);
    }
    if (to >= length) pb.EndEventsDone = true;
  }
  unsigned generation = pb.Generation;
  for (auto& [at, ev] : due) {
    if (pb.Generation != generation || !IsAlive()) break;
    // two pointers: the call is stored in place, not on the heap
    struct Call {
      const AnimEvent* event;
      const AnimationClip* clip;
    } call{ev, &clip};
    GetRuntime().Guarded([this, &call] {
      const AnimEvent* e = call.event;
      if (GetRuntime().Service<Registry>().Invoke(GetObject(), e->Method, e->Argument) == 0)
        ReportOnce("event " + e->Method,
                   fmt::format("Animation event {} of {}: no component of {} has it", e->Method,
                               call.clip->File, GetObject().Path()));
    });
  }
  pb.DueEvents = std::move(due);
}

// The order in the controller is the priority: the first transition whose tests pass is taken.
void Animator::TryTransitions() {
  auto& pb = *_playback;
  for (auto& t : _controller->Transitions) {
    if (t.From != AnimTransition::kAnyState && t.From != pb.State) continue;
    // Without this, an any-state transition whose conditions stay true would restart its own
    // target every frame.
    if (t.From == AnimTransition::kAnyState && t.To == pb.State && !t.ToSelf) continue;
    // Normalised time counts whole passes, so in a loop played forwards an exit time of 0.9 is met
    // late in the first pass and stays met.
    if (t.HasExitTime && NormalizedTime() < t.ExitTime) continue;
    // A transition without conditions passes here, so its exit time alone decides, if it has one.
    bool all = std::all_of(t.Conditions.begin(), t.Conditions.end(), [&](const AnimCondition& c) {
      return Holds(c, pb.Values[c.Parameter]);
    });
    if (!all) continue;
    // Triggers are spent only once the whole transition is certain; one that fails on another
    // condition leaves them pending.
    for (auto& c : t.Conditions)
      if (c.Test == AnimCondition::Mode::Trigger) pb.Values[c.Parameter] = 0;
    EnterState(t.To, 0);
    // one transition a frame: the new state starts at its beginning
    return;
  }
}

void Animator::ApplyPose() {
  auto& pb = *_playback;
  // Also covers a state without a clip: OnCreate bound no tracks for it, so state.Clip is not
  // touched below.
  if (pb.State < 0 || pb.Tracks[pb.State].empty()) return;
  const AnimState& state = _controller->States[pb.State];
  float length = state.Clip->Length;
  // A loop wraps, so 5 s into a 2 s clip samples at 1 s. Otherwise the time is held within the
  // clip, and a finished state keeps its last pose.
  float t = state.Loops() ? Repeat(static_cast<float>(pb.Time), length)
                          : std::clamp(static_cast<float>(pb.Time), 0.0f, length);
  // A target that is gone is passed over, and the other tracks go on.
  for (auto& bound : pb.Tracks[pb.State])
    if (Object* target = bound.Target.Get())
      bound.Property->Set(*target, AnimationClip::Sample(*bound.Track, t));
}

}  // namespace cj
