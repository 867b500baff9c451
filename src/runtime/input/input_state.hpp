// SPDX-License-Identifier: MIT
#pragma once
// The input of one frame: touches, the mouse, keys and the accelerometer. A backend (SDL, a
// script, a test) feeds raw events between frames; BeginFrame fixes what the frame sees.
// Presses, moves and releases are kept in the order they came: a frame takes in at most one press
// or release of each finger and of the mouse, and what came after it waits for the next frame, so
// every press and release is seen at its own position.
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/math.hpp"

namespace cj {

class Runtime;
class Trace;

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct RawTouch {
  int FingerId = 0;
  int TapCount = 0;
  Vec2 Position;  // screen pixels, origin bottom left
  TouchPhase Phase = TouchPhase::Began;
};

class InputState {
 public:
  explicit InputState(Runtime& runtime);

  // --- what components read ---
  int TouchCount() const { return static_cast<int>(_touches.size()); }
  // Fails with an argument-out-of-range error outside 0 .. TouchCount() - 1.
  const RawTouch& GetTouch(int index) const;
  // Button 0 is the primary button (or, while SimulateMouseWithTouches, the first finger). Up
  // while a layer over the game holds the mouse (SetMouseCaptured).
  bool GetMouseButton(int button) const { return !_mouseCaptured && PhysicalMouseButton(button); }
  // The button as the device reports it, held by a layer over the game or not.
  bool PhysicalMouseButton(int button) const;
  // A layer drawn over the game (the debug overlay) holds the mouse while the pointer is over
  // one of its panels, or drags one: the game then sees the mouse buttons up, so that a click on
  // a panel does not also press what lies beneath it.
  void SetMouseCaptured(bool captured) { _mouseCaptured = captured; }
  Vec2 MousePosition() const;
  bool GetKey(std::string_view name) const { return _keys.count(std::string(name)) != 0; }
  // Pressed in this frame.
  // Whether anything is down or waiting to be taken: the game then needs every frame.
  bool Held() const;
  bool GetKeyDown(std::string_view name) const { return _keysDown.count(std::string(name)) != 0; }
  Vec3 Acceleration() const { return _acceleration; }
  // Whether the first finger is also presented as mouse button 0.
  bool SimulateMouseWithTouches = true;

  // --- what backends feed (between frames) ---
  void FingerDown(int fingerId, Vec2 position);
  void FingerMove(int fingerId, Vec2 position);
  void FingerUp(int fingerId, Vec2 position, bool canceled = false);
  void MouseButton(int button, bool down);
  void MouseMove(Vec2 position);
  void Key(const std::string& name, bool down);
  void SetAcceleration(Vec3 a) { _acceleration = a; }
  // Where the device has no accelerometer, the arrow keys tilt it: each held arrow half a gravity
  // its way (upright and still reads (0, -1, 0)).
  bool ArrowKeysTilt = true;

  // Turns the events since the last frame into this frame's state (and writes the "input" trace:
  // touches that begin and end, mouse buttons and keys that go down and up).
  void BeginFrame(double now);

 private:
  struct PointerEvent {
    enum class Kind {
      FingerDown,
      FingerMove,
      FingerUp,
      FingerCancel,
      MouseMove,
      MouseDown,
      MouseUp
    };
    Kind kind;
    int id;  // the finger id, or the mouse button
    Vec2 position;
    bool IsMouse() const { return kind >= Kind::MouseMove; }
    bool IsPressOrRelease() const { return kind != Kind::FingerMove && kind != Kind::MouseMove; }
  };
  void Apply(const PointerEvent& e);
  void ApplyFingerDown(int fingerId, Vec2 position);
  void ApplyFingerMove(int fingerId, Vec2 position);
  void ApplyFingerUp(int fingerId, Vec2 position, bool canceled);
  void TakeDuePointerEvents();
  void TraceFrame(const std::set<std::string>& keysBefore, const bool (&mouseBefore)[3]);
  Vec3 ArrowTilt() const;
  std::deque<PointerEvent> _pending;
  // The events that wait for the next frame, made while taking this frame's.
  std::deque<PointerEvent> _later;
  Vec2 _fedMousePosition;  // where the mouse is after every event fed so far
  Trace* _trace = nullptr;
  bool _mouseCaptured = false;
  struct Finger {
    int id;
    Vec2 position;
    bool down;   // still held
    bool began;  // went down since the last frame
    bool moved;  // moved since the last frame
    bool canceled;
    int tapCount;
  };
  std::vector<Finger> _fingers;
  std::vector<RawTouch> _touches;
  struct LastTap {
    double time;
    Vec2 position;
    int count;
  };
  std::vector<LastTap> _recentTaps;
  double _now = 0;
  bool _mouseButtons[3] = {false, false, false};
  bool _mouseHeld[3] = {false, false, false};
  Vec2 _mousePosition;
  std::set<std::string> _keys, _pendingKeys, _keysDown, _pressedSinceFrame;
  Vec3 _acceleration{0, -1, 0};
};

}  // namespace cj
