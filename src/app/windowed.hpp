// SPDX-License-Identifier: MIT
#pragma once
#include <memory>

#include "app/app_options.hpp"
#include "runtime/core/runtime.hpp"

namespace cj {
// The game in a real window, until it is closed; the exit code. In a browser page it returns
// once the page runs the frames, which keep the runtime and the options alive.
int RunWindowed(const std::shared_ptr<Runtime>& runtime,
                const std::shared_ptr<const AppOptions>& options);
}  // namespace cj
