// SPDX-License-Identifier: MIT
#include "runtime/core/log.hpp"

#include <cstdio>

namespace cj {

void Log::Write(LogLevel level, const std::string& text) {
  if (_capture) _captured.push_back({level, text});
  if (_echo && level >= _minLevel) {
    std::fprintf(stderr, "[%s] %s\n", level == LogLevel::Info ? "info" : "error", text.c_str());
  }
}

bool Log::Contains(std::string_view fragment) const {
  for (auto& l : _captured)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int Log::CountErrors() const {
  int n = 0;
  for (auto& l : _captured) n += l.level == LogLevel::Error;
  return n;
}

}  // namespace cj
