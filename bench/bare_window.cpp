// The anchor for the game's whole-process figures: an SDL2 window with a GL 3.3 context that
// clears and swaps, paced at the display's refresh as the game paces (vsync where it waits, a
// sleep where it does not), for a number of seconds (default 10), then exits.
// Usage: bare-window [seconds] [WxH]
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  int w = 1280, h = 720;
  if (argc > 2) std::sscanf(argv[2], "%dx%d", &w, &h);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window =
      SDL_CreateWindow("bare-window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  SDL_DisplayMode mode;
  int hz = SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 period = static_cast<Uint64>(frequency / (hz >= 30 && hz <= 500 ? hz : 60));
  const Uint64 end = SDL_GetPerformanceCounter() + static_cast<Uint64>(seconds * frequency);
  Uint64 next = 0;
  for (bool running = true; running && SDL_GetPerformanceCounter() < end;) {
    for (SDL_Event e; SDL_PollEvent(&e);) running = running && e.type != SDL_QUIT;
    glClearColor(0.3f, 0.6f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    Uint64 now = SDL_GetPerformanceCounter();
    if (now < next) {
      SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
      next += period;
    } else {
      next = now + period;
    }
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
