// SPDX-License-Identifier: MIT
#include "runtime/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace cj {

std::string TypeName(std::type_index type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so std::free has to release it.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

std::string ShortTypeName(std::type_index type) {
  std::string s = TypeName(type);
  if (auto colon = s.rfind("::"); colon != std::string::npos) s = s.substr(colon + 2);
  return s;
}

}  // namespace cj
