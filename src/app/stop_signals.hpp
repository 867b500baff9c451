// SPDX-License-Identifier: MIT
#pragma once
// SIGTERM and SIGINT end the game promptly in every phase, windowed or headless: the first asks
// the frame loop to stop (the game ends as after its last frame, with exit code 128 + the
// signal), and if it has not ended a short grace later (a frame held up by a long load), or a
// second signal comes, the process ends at once with that code.
namespace cj {

// Installs the handlers; SDL, started later, leaves handlers it did not set in place.
void InstallStopSignals();
// The signal that asked the game to stop, or 0.
int StopSignal();

}  // namespace cj
