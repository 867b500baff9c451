// SPDX-License-Identifier: MIT
#include "runtime/core/scene_manager.hpp"

#include <fmt/format.h>

#include "runtime/core/errors.hpp"

namespace cj {

void SceneManager::LoadScene(int index) {
  if (index < 0 || index >= static_cast<int>(_names.size()))
    throw ArgumentOutOfRangeError(fmt::format("No scene at list index {}", index));
  _pending = _names[static_cast<size_t>(index)];
}

}  // namespace cj
