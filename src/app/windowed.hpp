#pragma once
#include "app/app_options.hpp"
#include "runtime/core/runtime.hpp"

namespace cj {
// The game in a real window, until it is closed; the exit code.
int RunWindowed(Runtime& runtime, const AppOptions& options);
}  // namespace cj
