#pragma once
// Checks shared by the controller and clip readers.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/core/errors.hpp"
#include "runtime/data/load_context.hpp"

namespace cj::anim_json {

[[noreturn]] inline void Fail(const std::string& file, const std::string& where, const std::string& what) {
  throw LoadError(file + ": " + where + ": " + what);
}

// Fails on anything but an object whose keys are all in `allowed`.
inline void CheckKeys(const Json& j, std::initializer_list<std::string_view> allowed, const std::string& file,
                      const std::string& where) {
  if (!j.is_object()) Fail(file, where, "expected an object");
  for (auto& [key, value] : j.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      Fail(file, where, "unknown key \"" + key + "\"");
}

}  // namespace cj::anim_json
