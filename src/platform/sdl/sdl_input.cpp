/*
 * Drains SDL's event queue, passing touches, mouse, keys and tilt to the InputState given at
 * construction and returning window and app changes to the caller in SdlFrameEvents. Poll hands
 * each event to Handle, which does the translating. Positions are scaled by the sizes last given
 * to SetSizes, so those must follow the window when it is resized. The finger map and the held
 * arrow flags live on between polls.
 */
#include "platform/sdl/sdl_input.hpp"

#include "runtime/input/input_state.hpp"

namespace cj {

SdlInput::SdlInput(InputState& input) : _input(input) {
  // The subsystem is started only if nobody did so before. The first accelerometer that opens is
  // kept; one that fails to open is passed over for the next.
  if (SDL_WasInit(SDL_INIT_SENSOR) || SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    for (int i = 0; i < SDL_NumSensors(); ++i)
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
        _sensor = SDL_SensorOpen(i);
        if (_sensor) break;
      }
  }
}

SdlInput::~SdlInput() {
  if (_sensor) SDL_SensorClose(_sensor);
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

Vec3 SdlInput::KeyboardAcceleration() const {
  // upright and still reads (0, -1, 0); each arrow tilts half a gravity its way
  float x = (_right ? 0.5f : 0.0f) - (_left ? 0.5f : 0.0f);
  // Opposite arrows cancel out: up alone gives y = -0.5, down alone -1.5, both together -1.
  float y = -1.0f + (_up ? 0.5f : 0.0f) - (_down ? 0.5f : 0.0f);
  return {x, y, 0};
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
        // Forgotten only after the lift is reported, which still needs the id; from here on the
        // next touch can take it.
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
      // The pointer moves first, so the button change lands where the click happened. Buttons
      // other than these three still move it but press nothing.
      _input.MouseMove(MousePosition(e.button.x, e.button.y));
      if (button >= 0) _input.MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      // Auto-repeat is dropped, so a held key is reported down once.
      if (down && e.key.repeat) break;
      SDL_Scancode code = e.key.keysym.scancode;
      if (code == SDL_SCANCODE_LEFT) _left = down;
      if (code == SDL_SCANCODE_RIGHT) _right = down;
      if (code == SDL_SCANCODE_UP) _up = down;
      if (code == SDL_SCANCODE_DOWN) _down = down;
      _input.Key(KeyName(code), down);
      // The arrow flags are already updated here, so the tilt includes this very key. With a real
      // sensor the arrows are plain keys and leave the acceleration alone.
      if (!_sensor) _input.SetAcceleration(KeyboardAcceleration());
      break;
    }
    case SDL_SENSORUPDATE:
      // Other sensors may be open in the process, so events are matched by instance id.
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
