// SPDX-License-Identifier: MIT
// The anchor for the game's whole-process figures: an SDL2 window with a GL 3.3 context that
// clears and swaps, paced at the display's refresh as the game paces (vsync where it waits, a
// sleep where it does not), for a number of seconds (default 10, at least one frame), then exits.
// After its first swap it writes "First frame drawn N ms after start" to stderr, counted from
// the same point as the game's line: when the program's statics are initialised. With "frames"
// it also writes a line a frame to stdout as the game's --trace frame does, "trace frame <whole
// ms> 0 <draw ms> <swap ms>", the whole being the time since the previous frame's line.
// Usage: bare-window [seconds] [WxH] [frames]
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "paced_window.hpp"

namespace {
const auto kProcessStart = std::chrono::steady_clock::now();
}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  int w = 1280, h = 720;
  if (argc > 2) std::sscanf(argv[2], "%dx%d", &w, &h);
  const bool traceFrames = argc > 3 && std::strcmp(argv[3], "frames") == 0;
  auto lastLine = std::chrono::steady_clock::now();
  PacedWindow window;
  if (!window.Open("bare-window", w, h)) return 1;
  window.Run(
      seconds,
      [] {
        glClearColor(0.3f, 0.6f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
      },
      [] {
        const std::chrono::duration<double, std::milli> since =
            std::chrono::steady_clock::now() - kProcessStart;
        std::fprintf(stderr, "First frame drawn %.0f ms after start\n", since.count());
      },
      [&](double drawSeconds, double swapSeconds) {
        if (!traceFrames) return;
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double, std::milli> whole = now - lastLine;
        lastLine = now;
        std::printf("trace frame %.2f 0 %.2f %.2f\n", whole.count(), drawSeconds * 1e3,
                    swapSeconds * 1e3);
      });
  return 0;
}
