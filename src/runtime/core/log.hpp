// SPDX-License-Identifier: MIT
#pragma once
// The game's log: information and error lines; messages use numbered placeholders ("{0}").
#include <fmt/format.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace cj {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  template <class... Args>
  void Info(std::string_view message, Args&&... args) {
    Write(LogLevel::Info, Format(message, std::forward<Args>(args)...));
  }
  template <class... Args>
  void Error(std::string_view message, Args&&... args) {
    Write(LogLevel::Error, Format(message, std::forward<Args>(args)...));
  }
  // An error whose cause is met again and again (a damaged value read every frame) is said the
  // first time only: the same line twice is written once.
  template <class... Args>
  void ErrorOnce(std::string_view message, Args&&... args) {
    std::string text = Format(message, std::forward<Args>(args)...);
    if (_saidOnce.insert(text).second) Write(LogLevel::Error, text);
  }
  void Write(LogLevel level, const std::string& text);

  // Lines below this level are not written to standard error (they are still captured).
  void SetMinLevel(LogLevel level) { _minLevel = level; }
  void SetEchoToStderr(bool echo) { _echo = echo; }
  // Every line is kept here when capturing (tests).
  void SetCapture(bool capture) { _capture = capture; }
  const std::vector<LogLine>& Captured() const { return _captured; }
  void ClearCaptured() { _captured.clear(); }
  bool Contains(std::string_view fragment) const;
  int CountErrors() const;

  template <class... Args>
  static std::string Format(std::string_view message, Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::string(message);
    } else {
      try {
        return fmt::format(fmt::runtime(message), std::forward<Args>(args)...);
      } catch (const fmt::format_error&) {
        return std::string(message);
      }
    }
  }

 private:
  LogLevel _minLevel = LogLevel::Info;
  bool _echo = true;
  bool _capture = false;
  std::vector<LogLine> _captured;
  std::unordered_set<std::string> _saidOnce;
};

}  // namespace cj
