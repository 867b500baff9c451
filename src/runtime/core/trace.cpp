// SPDX-License-Identifier: MIT
#include "runtime/core/trace.hpp"

#include <cstdio>

namespace cj {

const char* Trace::Name(TraceCategory c) {
  switch (c) {
    case TraceCategory::Scene:
      return "scene";
    case TraceCategory::Input:
      return "input";
    case TraceCategory::Audio:
      return "audio";
    case TraceCategory::Anim:
      return "anim";
    case TraceCategory::Frame:
      return "frame";
    case TraceCategory::Speech:
      return "speech";
  }
  return "?";
}

bool Trace::Parse(std::string_view list) {
  // the list names every category traced: "" turns tracing off
  const int before = _mask;
  _mask = 0;
  while (!list.empty()) {
    size_t comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    if (item == "all") {
      _mask = 0x2F;  // every category but Frame
    } else if (item == "scene") {
      Enable(TraceCategory::Scene);
    } else if (item == "input") {
      Enable(TraceCategory::Input);
    } else if (item == "audio") {
      Enable(TraceCategory::Audio);
    } else if (item == "anim") {
      Enable(TraceCategory::Anim);
    } else if (item == "frame") {
      Enable(TraceCategory::Frame);
    } else if (item == "speech") {
      Enable(TraceCategory::Speech);
    } else if (!item.empty()) {
      _mask = before;
      return false;
    }
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return true;
}

void Trace::Write(TraceCategory c, std::string_view text) {
  if (!Enabled(c)) return;
  std::string line = std::string("trace ") + Name(c) + " " + std::string(text);
  if (_capture) _lines.push_back(line);
  if (_echo) std::printf("%s\n", line.c_str());
}

}  // namespace cj
