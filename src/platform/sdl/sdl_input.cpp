// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_input.hpp"

#include "runtime/input/input_state.hpp"

namespace cj {

SdlInput::SdlInput(InputState& input) : _input(input) {
  if (SDL_WasInit(SDL_INIT_SENSOR) || SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    for (int i = 0; i < SDL_NumSensors(); ++i)
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
        _sensor = SDL_SensorOpen(i);
        if (_sensor) break;
      }
  }
  // a device with a real accelerometer is tilted by hand, not by the arrow keys
  _input.ArrowKeysTilt = _sensor == nullptr;
  // controllers plugged in later are announced by SDL_CONTROLLERDEVICEADDED
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
}

SdlInput::~SdlInput() {
  if (_sensor) SDL_SensorClose(_sensor);
  for (auto& [id, controller] : _controllers) SDL_GameControllerClose(controller);
}

void SdlInput::OpenController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (_controllers.count(id))
      SDL_GameControllerClose(c);  // opened already (at start, then announced)
    else
      _controllers[id] = c;
  }
}

std::string SdlInput::ControllerKeyName(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "Down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "Right";
    case SDL_CONTROLLER_BUTTON_A:
      return "Return";
    case SDL_CONTROLLER_BUTTON_X:
      return "Tab";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return "PageDown";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return "PageUp";
    default:
      return "";
  }
}

void SdlInput::SetSizes(int windowW, int windowH, int drawableW, int drawableH) {
  // At least 1 each, because MousePosition divides by the window size.
  _windowW = std::max(1, windowW);
  _windowH = std::max(1, windowH);
  _drawableW = std::max(1, drawableW);
  _drawableH = std::max(1, drawableH);
}

Vec2 SdlInput::FingerPosition(float nx, float ny) const {
  // SDL gives touches as fractions of the window from the top left, so y is flipped: (0.25, 0.25)
  // on a 1280x720 drawable becomes (320, 540).
  return {nx * static_cast<float>(_drawableW), (1.0f - ny) * static_cast<float>(_drawableH)};
}

Vec2 SdlInput::MousePosition(int x, int y) const {
  float sx = static_cast<float>(_drawableW) / static_cast<float>(_windowW);
  float sy = static_cast<float>(_drawableH) / static_cast<float>(_windowH);
  // The half aims at the middle of the window point, before scaling. With a 1280x720 window on a
  // 2560x1440 drawable, point (0, 0) becomes (1, 1439).
  return {(static_cast<float>(x) + 0.5f) * sx,
          static_cast<float>(_drawableH) - (static_cast<float>(y) + 0.5f) * sy};
}

// Only a finger-down passes create; a motion or lift of a finger not in the map gets -1, and
// Handle then ignores it.
int SdlInput::FingerId(SDL_FingerID id, bool create) {
  auto it = _fingers.find(id);
  if (it != _fingers.end()) return it->second;
  if (!create) return -1;
  // the smallest id not in use, as touch screens number their fingers
  int n = 0;
  // With 0 and 2 in use, the first pass finds 0 taken, the second finds 1 free and breaks before n
  // is raised again.
  for (bool taken = true; taken; ++n) {
    taken = false;
    for (auto& [k, v] : _fingers)
      if (v == n) taken = true;
    if (!taken) break;
  }
  _fingers[id] = n;
  return n;
}

std::string SdlInput::KeyName(SDL_Scancode code) {
  if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) return "Escape";
  const char* name = SDL_GetScancodeName(code);
  // Keys that SDL has no name for all share "Unknown".
  return name && *name ? name : "Unknown";
}

void SdlInput::Handle(const SDL_Event& e, SdlFrameEvents& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.Quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      out.FocusChange = -1;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      out.FocusChange = 1;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        out.FocusChange = -1;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
          e.window.event == SDL_WINDOWEVENT_RESTORED)
        out.FocusChange = 1;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.Resized = true;
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN)
        out.Exposed = true;
      break;
    case SDL_FINGERDOWN:
      _input.FingerDown(FingerId(e.tfinger.fingerId, true),
                        FingerPosition(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (int id = FingerId(e.tfinger.fingerId, false); id >= 0)
        _input.FingerMove(id, FingerPosition(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (int id = FingerId(e.tfinger.fingerId, false); id >= 0) {
        _input.FingerUp(id, FingerPosition(e.tfinger.x, e.tfinger.y));
        _fingers.erase(e.tfinger.fingerId);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID && !_input.SimulateMouseWithTouches) break;
      _input.MouseMove(MousePosition(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID && !_input.SimulateMouseWithTouches) break;
      int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                   : e.button.button == SDL_BUTTON_RIGHT  ? 1
                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                          : -1;
      _input.MouseMove(MousePosition(e.button.x, e.button.y));
      if (button >= 0) _input.MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      if (down && e.key.repeat) break;
      _input.Key(KeyName(e.key.keysym.scancode), down);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      OpenController(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = _controllers.find(e.cdevice.which); it != _controllers.end()) {
        SDL_GameControllerClose(it->second);
        _controllers.erase(it);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const std::string name =
          ControllerKeyName(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      if (!name.empty()) _input.Key(name, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    case SDL_SENSORUPDATE:
      if (_sensor && e.sensor.which == SDL_SensorGetInstanceID(_sensor)) {
        // SDL reports m/s^2 with +y away from the ground; the game reads gravity units, at rest
        // (0, -1, 0)
        const float* d = e.sensor.data;
        _input.SetAcceleration({-d[0] / SDL_STANDARD_GRAVITY, -d[1] / SDL_STANDARD_GRAVITY,
                                -d[2] / SDL_STANDARD_GRAVITY});
      }
      break;
    default:
      break;
  }
}

SdlFrameEvents SdlInput::Poll() {
  SdlFrameEvents out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e, out);
  return out;
}

}  // namespace cj
