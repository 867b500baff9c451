// SPDX-License-Identifier: MIT
#pragma once
// Builds a runtime from the command line: services, data folder, preferences, scene list.
#include <string>

#include "app/app_options.hpp"
#include "runtime/core/runtime.hpp"

namespace cj {

// Returns an empty string on success, else the reason (an unknown language, a bad time...). A
// damaged scene list is logged; the first scene then fails to load.
std::string SetUpRuntime(Runtime& runtime, const AppOptions& options);
// Milliseconds since the process started (since its static initialisation).
double MillisecondsSinceStart();
// Loads --scene, or the first scene of the list; false after logging why it failed.
bool LoadFirstScene(Runtime& runtime, const AppOptions& options);
// Headless: --frames frames of --dt seconds, scripted input; 0, or 1 when a scene failed. With
// --screenshot or script screenshots it draws through a hidden GL window (SDL_VIDEODRIVER=offscreen
// needs no display); a picture that could not be made is logged and the exit code is 1.
int RunHeadless(Runtime& runtime, const AppOptions& options);

}  // namespace cj
