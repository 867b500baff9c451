// SPDX-License-Identifier: MIT
#pragma once
// Errors raised with a fixed message. The frame loop logs what escapes a component's step.
#include <stdexcept>
#include <string>

namespace cj {

struct GameError : std::runtime_error {
  explicit GameError(const std::string& message = "") : std::runtime_error(message) {}
};
struct ArgumentError : GameError {
  using GameError::GameError;
};
struct ArgumentOutOfRangeError : ArgumentError {
  using ArgumentError::ArgumentError;
};
struct InvalidOperationError : GameError {
  using GameError::GameError;
};
// A data file (scene, prefab, controller) that cannot be loaded; the message names the file,
// the object path and the field.
struct LoadError : GameError {
  using GameError::GameError;
};

}  // namespace cj
