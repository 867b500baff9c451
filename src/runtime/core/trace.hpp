// SPDX-License-Identifier: MIT
#pragma once
// The --trace lines: one line per event on standard output, "trace <category> <text>".
#include <string>
#include <string_view>
#include <vector>

namespace cj {

// Frame is a measurement, one line a frame, so "all" (the events) leaves it out.
enum class TraceCategory { Scene = 1, Input = 2, Audio = 4, Anim = 8, Frame = 16, Speech = 32 };

class Trace {
 public:
  // The categories traced from now on: "audio,anim,speech", "all" or "" (none); returns false,
  // changing nothing, on an unknown name.
  bool Parse(std::string_view list);
  void Enable(TraceCategory c) { _mask |= static_cast<int>(c); }
  bool Enabled(TraceCategory c) const { return (_mask & static_cast<int>(c)) != 0; }
  void Write(TraceCategory c, std::string_view text);
  void SetEchoToStdout(bool echo) { _echo = echo; }
  const std::vector<std::string>& Lines() const { return _lines; }
  void ClearLines() { _lines.clear(); }
  void SetCapture(bool capture) { _capture = capture; }

  static const char* Name(TraceCategory c);

 private:
  int _mask = 0;
  bool _echo = true;
  bool _capture = false;
  std::vector<std::string> _lines;
};

}  // namespace cj
