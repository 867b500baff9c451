// SPDX-License-Identifier: MIT
#pragma once
// Scripted input (--script): one event a line, "at SECONDS EVENT", '#' starts a comment.
//   touch ID down|move|up X Y      mouse down|move|up X Y      key NAME down|up
//   accel X Y Z                    screenshot FILE             quit
// X and Y are screen pixels (origin bottom left), or world units when written "world X Y".
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/bounded_read.hpp"
#include "runtime/core/math.hpp"

namespace cj {

class InputState;
class Camera;

struct ScriptEvent {
  enum class Kind { Touch, Mouse, Key, Accel, Screenshot, Quit };
  enum class Action { Down, Move, Up, None };
  double At = 0;
  Kind What = Kind::Quit;
  Action Act = Action::None;
  int FingerId = 0;
  bool World = false;
  Vec3 Value;        // position (x, y) or acceleration
  std::string Text;  // key name or screenshot file
  int Line = 0;
};

class Script {
 public:
  // Parses the whole text; a malformed line throws an ArgumentError naming the line.
  static Script Parse(const std::string& text, const std::string& fileName = "script");
  // Reads at most `limit` bytes: a larger file, or one that never ends, is refused by name.
  static Script Load(const std::string& path, size_t limit = kMaxDataFileBytes);

  const std::vector<ScriptEvent>& Events() const { return _events; }
  // The game time of the next event not fed yet; infinity once every event has been.
  double NextEventAt() const {
    return _next < _events.size() ? _events[_next].At : std::numeric_limits<double>::infinity();
  }

  // Feeds every event due by game time `now` into `input`; screenshots and quit come back to
  // the caller.
  std::vector<ScriptEvent> Feed(double now, InputState& input, const Camera& camera);

 private:
  std::vector<ScriptEvent> _events;
  size_t _next = 0;
};

}  // namespace cj
