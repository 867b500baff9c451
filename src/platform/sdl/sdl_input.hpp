// SPDX-License-Identifier: MIT
#pragma once
// SDL events become the runtime's input: fingers (small ids in order of touching, phases,
// positions in drawable pixels from the bottom left), the mouse (separate from the fingers: mouse
// events that SDL makes from touches are dropped while the runtime does not present touches as
// the mouse), keys (Escape and the back key are both "Escape"), and the accelerometer: SDL's
// sensor where the device has one, else the arrow keys tilt the device (as the input state does
// for a script's keys). A game controller's buttons come in as the keys they stand for: the d-pad
// as the arrows, A as Enter, X as Tab, the shoulders as Page Down and Page Up.
#include <SDL.h>

#include <map>
#include <string>

#include "runtime/core/math.hpp"

namespace cj {

class InputState;

struct SdlFrameEvents {
  bool Quit = false;
  bool Resized = false;
  bool Exposed = false;  // the window's pixels must be drawn again
  // -1: the window lost the focus (or the app went to the background), 1: it came back; of
  // several changes in one poll the last counts. 0: no change.
  int FocusChange = 0;
};

class SdlInput {
 public:
  explicit SdlInput(InputState& input);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // The window's size in points and its drawable's in pixels (they differ on high-DPI screens).
  void SetSizes(int windowW, int windowH, int drawableW, int drawableH);
  // Every pending SDL event, fed into the input state.
  SdlFrameEvents Poll();
  void Handle(const SDL_Event& e, SdlFrameEvents& out);
  bool HasAccelerometer() const { return _sensor != nullptr; }

  // The name InputState uses for a key ("Escape", "Left", "A", ...).
  static std::string KeyName(SDL_Scancode code);
  // The key a game controller's button stands for, or "" for a button that does nothing.
  static std::string ControllerKeyName(SDL_GameControllerButton button);

 private:
  Vec2 FingerPosition(float nx, float ny) const;
  Vec2 MousePosition(int x, int y) const;
  int FingerId(SDL_FingerID id, bool create);

  InputState& _input;
  int _windowW = 1280, _windowH = 720, _drawableW = 1280, _drawableH = 720;
  std::map<SDL_FingerID, int> _fingers;
  void OpenController(int deviceIndex);
  SDL_Sensor* _sensor = nullptr;
  std::map<SDL_JoystickID, SDL_GameController*> _controllers;
};

}  // namespace cj
