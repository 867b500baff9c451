// SPDX-License-Identifier: MIT
#pragma once
// Readable C++ type names for messages ("cj::Rails::Car", not a mangled symbol).
#include <string>
#include <typeindex>

namespace cj {

std::string TypeName(std::type_index type);
// The name without its namespaces ("Car").
std::string ShortTypeName(std::type_index type);

}  // namespace cj
