// SPDX-License-Identifier: MIT
#pragma once
// A loaded sound: its asset path, its length, and whatever the backend keeps to play it.
#include <memory>
#include <string>

namespace cj {

class AudioClip {
 public:
  std::string Path;              // "sounds/click.ogg"
  float Length = 0;              // seconds
  std::shared_ptr<void> Native;  // the backend's decoded sound (a mixer chunk), or null
  // False while it decodes off the main thread (Audio::FinishLoads fills it in), or when that
  // failed; Length and Native mean nothing then.
  bool Loaded = true;
};

}  // namespace cj
