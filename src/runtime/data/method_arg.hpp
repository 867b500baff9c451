// SPDX-License-Identifier: MIT
#pragma once
// The argument of a method called by name (animation events, UI callback lists): none, a whole
// number, a float, a string or a bool.
#include <string>
#include <variant>

namespace cj {

using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;

}  // namespace cj
