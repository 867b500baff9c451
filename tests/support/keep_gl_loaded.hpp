// SPDX-License-Identifier: MIT
#pragma once
// For test binaries that make GL contexts on SDL's offscreen driver (Mesa's llvmpipe): SDL and
// its GL library stay loaded until the process ends, because unloading Mesa's driver between
// tests would leave its allocations with unknown owners in the leak checker's report.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace cj {

class KeepGlLoaded : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // llvmpipe starts a drawing thread per core in every test process; with ctest running many
    // processes at once, and the leak checker stopping every thread at exit, two are plenty
    setenv("LP_NUM_THREADS", "2", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
  }
};
inline const auto* const kKeepGlLoaded = ::testing::AddGlobalTestEnvironment(new KeepGlLoaded);

}  // namespace cj
