// SPDX-License-Identifier: MIT
#include "runtime/input/input_state.hpp"

#include <algorithm>

#include "runtime/core/component.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/trace.hpp"

namespace cj {

InputState::InputState(Runtime& runtime) : _trace(&runtime.Trace()) {
  // the input of a frame is fixed before anything of that frame runs
  runtime.AddSystem(FramePhase::BeforePhysicsStep,
                    [this, &runtime] { BeginFrame(runtime.Time().TimeSinceStart()); });
  runtime.AddWakeSource(
      [this] { return Held() ? FrameDue::Now() : FrameDue::StillFor(FrameDue::kNever); });
}

bool InputState::Held() const {
  // a finger, a button or a key down acts every frame without a new event (a drag held still,
  // a hold to open a door); events not taken yet are the next frame's
  return !_pending.empty() || !_later.empty() || !_pendingKeys.empty() || !_touches.empty() ||
         !_keys.empty() || !_keysDown.empty() ||
         std::any_of(std::begin(_mouseHeld), std::end(_mouseHeld), [](bool b) { return b; }) ||
         std::any_of(std::begin(_mouseButtons), std::end(_mouseButtons), [](bool b) { return b; });
}

// The reference holds only until the next BeginFrame, which clears and refills the list.
const RawTouch& InputState::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) throw ArgumentOutOfRangeError("Index was out of range.");
  return _touches[static_cast<size_t>(index)];
}

bool InputState::PhysicalMouseButton(int button) const {
  if (button < 0 || button > 2) return false;
  if (_mouseHeld[button]) return true;
  // Any touch that has not ended or been canceled holds button 0, not just the first, so lifting
  // one of two fingers leaves it down.
  if (button == 0 && SimulateMouseWithTouches)
    for (auto& t : _touches)
      if (t.Phase != TouchPhase::Ended && t.Phase != TouchPhase::Canceled) return true;
  return false;
}

Vec2 InputState::MousePosition() const {
  // A held real button takes precedence over touches. A touch in its last frame is still in the
  // list, so a release is placed where the finger lifted.
  if (SimulateMouseWithTouches && !_mouseHeld[0] && !_touches.empty())
    return _touches.front().Position;
  return _mousePosition;
}

void InputState::FingerDown(int fingerId, Vec2 position) {
  _pending.push_back({PointerEvent::Kind::FingerDown, fingerId, position});
}

void InputState::FingerMove(int fingerId, Vec2 position) {
  _pending.push_back({PointerEvent::Kind::FingerMove, fingerId, position});
}

void InputState::FingerUp(int fingerId, Vec2 position, bool canceled) {
  _pending.push_back({canceled ? PointerEvent::Kind::FingerCancel : PointerEvent::Kind::FingerUp,
                      fingerId, position});
}

void InputState::MouseMove(Vec2 position) {
  _fedMousePosition = position;
  _pending.push_back({PointerEvent::Kind::MouseMove, 0, position});
}

void InputState::MouseButton(int button, bool down) {
  if (button < 0 || button > 2) return;
  _pending.push_back({down ? PointerEvent::Kind::MouseDown : PointerEvent::Kind::MouseUp, button,
                      _fedMousePosition});
}

void InputState::Apply(const PointerEvent& e) {
  using K = PointerEvent::Kind;
  switch (e.kind) {
    case K::FingerDown:
      ApplyFingerDown(e.id, e.position);
      break;
    case K::FingerMove:
      ApplyFingerMove(e.id, e.position);
      break;
    case K::FingerUp:
    case K::FingerCancel:
      ApplyFingerUp(e.id, e.position, e.kind == K::FingerCancel);
      break;
    case K::MouseMove:
      _mousePosition = e.position;
      break;
    case K::MouseDown:
    case K::MouseUp:
      _mousePosition = e.position;
      _mouseButtons[e.id] = e.kind == K::MouseDown;
      break;
  }
}

void InputState::TakeDuePointerEvents() {
  // Events are taken in order; once a finger (or the mouse) has been pressed or released in this
  // frame, its later events wait, so that the frame shows the press where it happened. Other
  // fingers go on: several fingers that touch down together begin in the same frame.
  std::vector<int> doneFingers;
  bool mouseDone = false;
  _later.clear();  // kept between frames: a steady frame allocates nothing
  for (auto& e : _pending) {
    bool done = e.IsMouse()
                    ? mouseDone
                    : std::find(doneFingers.begin(), doneFingers.end(), e.id) != doneFingers.end();
    if (done) {
      _later.push_back(e);
      continue;
    }
    Apply(e);
    if (!e.IsPressOrRelease()) continue;
    if (e.IsMouse())
      mouseDone = true;
    else
      doneFingers.push_back(e.id);
  }
  _pending.swap(_later);
}

void InputState::ApplyFingerDown(int fingerId, Vec2 position) {
  // quick taps near the last one count up, as touch screens report them
  int taps = 1;
  for (auto& t : _recentTaps)
    if (_now - t.time < 0.3 && Vec2::Distance(t.position, position) < 40.0f) taps = t.count + 1;
  // an id that is still held (its finger-up was lost) or was lifted since the last frame begins
  // again: one id is never reported twice in a frame
  for (auto& f : _fingers)
    if (f.id == fingerId) {
      f = {fingerId, position, true, true, false, false, taps};
      return;
    }
  _fingers.push_back({fingerId, position, true, true, false, false, taps});
}

void InputState::ApplyFingerMove(int fingerId, Vec2 position) {
  for (auto& f : _fingers)
    if (f.id == fingerId && f.down) {
      if (!(f.position == position)) f.moved = true;
      f.position = position;
    }
}

void InputState::ApplyFingerUp(int fingerId, Vec2 position, bool canceled) {
  for (auto& f : _fingers)
    if (f.id == fingerId && f.down) {
      f.position = position;
      f.down = false;
      f.canceled = canceled;
    }
}

void InputState::Key(const std::string& name, bool down) {
  if (down) {
    _pendingKeys.insert(name);
    _pressedSinceFrame.insert(name);
  } else {
    _pendingKeys.erase(name);
  }
  if (ArrowKeysTilt && (name == "Left" || name == "Right" || name == "Up" || name == "Down"))
    _acceleration = ArrowTilt();
}

Vec3 InputState::ArrowTilt() const {
  auto held = [this](const char* k) { return _pendingKeys.count(k) ? 0.5f : 0.0f; };
  return {held("Right") - held("Left"), -1.0f + held("Up") - held("Down"), 0};
}

void InputState::BeginFrame(double now) {
  _now = now;
  std::set<std::string> keysBefore = _keys;
  bool mouseBefore[3] = {_mouseHeld[0], _mouseHeld[1], _mouseHeld[2]};
  // fingers reported as ended last frame are gone now
  std::erase_if(_recentTaps, [now](const LastTap& t) { return now - t.time > 0.3; });
  TakeDuePointerEvents();
  _touches.clear();
  for (auto& f : _fingers) {
    RawTouch t;
    t.FingerId = f.id;
    t.TapCount = f.tapCount;
    t.Position = f.position;
    if (!f.down) {
      t.Phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      _recentTaps.push_back({now, f.position, f.tapCount});
    } else if (f.began) {
      t.Phase = TouchPhase::Began;
    } else {
      t.Phase = f.moved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    _touches.push_back(t);
    f.began = false;
    f.moved = false;
  }
  std::erase_if(_fingers, [](const Finger& f) { return !f.down; });

  for (int b = 0; b < 3; ++b) _mouseHeld[b] = _mouseButtons[b];
  _keysDown.clear();
  for (auto& k : _pressedSinceFrame)
    if (!_keys.count(k)) _keysDown.insert(k);
  _keys = _pendingKeys;
  for (auto& k : _pressedSinceFrame) _keys.insert(k);  // a press released within the frame
  _pressedSinceFrame.clear();
  if (_trace && _trace->Enabled(TraceCategory::Input)) TraceFrame(keysBefore, mouseBefore);
}

void InputState::TraceFrame(const std::set<std::string>& keysBefore, const bool (&mouseBefore)[3]) {
  for (auto& t : _touches) {
    const char* phase = t.Phase == TouchPhase::Began      ? "began"
                        : t.Phase == TouchPhase::Ended    ? "ended"
                        : t.Phase == TouchPhase::Canceled ? "canceled"
                                                          : nullptr;
    // Moved and stationary touches have no phase text and are left out, which keeps the trace to
    // beginnings and ends.
    if (phase)
      _trace->Write(TraceCategory::Input, fmt::format("touch {} {} {} {}", t.FingerId, phase,
                                                      t.Position.x, t.Position.y));
  }
  for (int b = 0; b < 3; ++b)
    if (_mouseHeld[b] != mouseBefore[b])
      _trace->Write(TraceCategory::Input,
                    fmt::format("mouse {} {} {} {}", b, _mouseHeld[b] ? "down" : "up",
                                _mousePosition.x, _mousePosition.y));
  for (auto& k : _keys)
    if (!keysBefore.count(k)) _trace->Write(TraceCategory::Input, "key " + k + " down");
  for (auto& k : keysBefore)
    if (!_keys.count(k)) _trace->Write(TraceCategory::Input, "key " + k + " up");
}

}  // namespace cj
