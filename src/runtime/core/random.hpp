// SPDX-License-Identifier: MIT
#pragma once
#include <random>

namespace cj {

// The shared random generator; seedable so that runs can be repeated.
class Random {
 public:
  void Seed(unsigned seed) { _engine.seed(seed); }
  // A uniform whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
  }
  // A uniform float in [min, max].
  float Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(_engine);
  }
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937 _engine{12345u};
};

}  // namespace cj
