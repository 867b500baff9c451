// SPDX-License-Identifier: MIT
#pragma once
// What the anchors of the game's whole-process figures share (bench/bare_window.cpp,
// bench/textured_window.cpp): an SDL window with a GL 3.3 core context, and a loop that draws a
// frame, swaps and is paced at the display's refresh as the game paces (vsync where it waits, a
// sleep where it does not). They link none of the game, so that they cost what a program costs
// before it does anything.
#include <SDL.h>

#include <cstdio>
#include <functional>

class PacedWindow {
 public:
  // False, with SDL's reason on stderr under `name`, where no window or context can be made.
  bool Open(const char* name, int width, int height) {
    _name = name;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    _window = SDL_CreateWindow(name, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) return Fail();
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    return true;
  }

  // Draws and swaps frames for `seconds` (at least one frame), or until the window is closed;
  // `firstSwapped`, if given, runs right after the first swap, and `swapped` after each swap with
  // the seconds the frame spent drawing and swapping.
  void Run(double seconds, const std::function<void()>& draw,
           const std::function<void()>& firstSwapped = {},
           const std::function<void(double drawSeconds, double swapSeconds)>& swapped = {}) {
    SDL_DisplayMode mode;
    int hz = SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 period = static_cast<Uint64>(frequency / (hz >= 30 && hz <= 500 ? hz : 60));
    const Uint64 end = SDL_GetPerformanceCounter() + static_cast<Uint64>(seconds * frequency);
    Uint64 next = 0;
    bool running = true;
    for (bool first = true; running && (first || SDL_GetPerformanceCounter() < end);
         first = false) {
      for (SDL_Event e; SDL_PollEvent(&e);) running = running && e.type != SDL_QUIT;
      const Uint64 drawStart = SDL_GetPerformanceCounter();
      draw();
      const Uint64 swapStart = SDL_GetPerformanceCounter();
      SDL_GL_SwapWindow(_window);
      Uint64 now = SDL_GetPerformanceCounter();
      if (first && firstSwapped) firstSwapped();
      if (swapped)
        swapped(static_cast<double>(swapStart - drawStart) / frequency,
                static_cast<double>(now - swapStart) / frequency);
      if (now < next) {
        SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
        next += period;
      } else {
        next = now + period;
      }
    }
  }

  ~PacedWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
  }

 private:
  bool Fail() {
    std::fprintf(stderr, "%s: %s\n", _name, SDL_GetError());
    return false;
  }
  const char* _name = "";
  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
};
