// SPDX-License-Identifier: MIT
#include "runtime/input/script.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "runtime/core/camera.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {

namespace {
// A finite number that also fits a float: "nan", "inf" and 1e39 are refused, since a time that
// never comes due would hold back every later event, quit included.
bool ToDouble(const std::string& s, double& out) {
  // std::stod throws when there is no number or it is out of range; both become false here.
  // Comparing the used length refuses trailing text such as "1.5s".
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out) &&
           std::abs(out) <= std::numeric_limits<float>::max();
  } catch (...) {
    return false;
  }
}
bool ToInt(const std::string& s, int& out) {
  try {
    size_t used = 0;
    out = std::stoi(s, &used);
    // Refuses a fraction too: for "3.5" only one of three characters is used.
    return used == s.size();
  } catch (...) {
    return false;
  }
}
}  // namespace

// Lines may stand in any order of time. One bad line fails the whole script, so no part of it is
// played.
Script Script::Parse(const std::string& text, const std::string& fileName) {
  Script script;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Without a '#', find gives npos and substr takes the whole line.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    // Always throws, so the code after a failed check can rely on that check. It quotes the raw
    // line, comment included.
    auto fail = [&](const std::string& why) {
      throw ArgumentError(fileName + ":" + std::to_string(lineNo) + ": " + why + ": " + raw);
    };
    ScriptEvent e;
    e.Line = lineNo;
    // The word count is tested first, which makes w[1] and w[2] valid to read.
    if (w.size() < 3 || w[0] != "at" || !ToDouble(w[1], e.At) || e.At < 0)
      fail("expected \"at SECONDS EVENT\" with a finite time of 0 or more");
    const std::string& kind = w[2];
    size_t i = 3;
    auto readPoint = [&](size_t at) {
      size_t k = at;
      if (k < w.size() && w[k] == "world") {
        e.World = true;
        ++k;
      }
      double x = 0, y = 0;
      // Exactly two words must remain. In "at 1 touch 0 down world 2 3" there are 8 words; reading
      // starts at 5, "world" moves k to 6, and 6 + 2 is 8. A further word would be refused.
      if (k + 2 != w.size() || !ToDouble(w[k], x) || !ToDouble(w[k + 1], y)) fail("expected X Y");
      e.Value = {static_cast<float>(x), static_cast<float>(y), 0};
    };
    auto readAction = [&](const std::string& s) {
      if (s == "down") return ScriptEvent::Action::Down;
      if (s == "move") return ScriptEvent::Action::Move;
      if (s == "up") return ScriptEvent::Action::Up;
      fail("expected down, move or up");
      // Not reached, since fail throws; it only gives the lambda a value on every path.
      return ScriptEvent::Action::None;
    };
    if (kind == "touch") {
      e.What = ScriptEvent::Kind::Touch;
      // Five words are enough to read the action; readPoint checks the coordinates that follow.
      if (w.size() < 5 || !ToInt(w[3], e.FingerId)) fail("expected touch ID down|move|up X Y");
      e.Act = readAction(w[4]);
      readPoint(5);
    } else if (kind == "mouse") {
      e.What = ScriptEvent::Kind::Mouse;
      if (w.size() < 4) fail("expected mouse down|move|up X Y");
      e.Act = readAction(w[3]);
      readPoint(4);
    } else if (kind == "key") {
      e.What = ScriptEvent::Kind::Key;
      if (w.size() != 5) fail("expected key NAME down|up");
      e.Text = w[3];
      e.Act = readAction(w[4]);
      if (e.Act == ScriptEvent::Action::Move) fail("expected down or up");
    } else if (kind == "accel") {
      e.What = ScriptEvent::Kind::Accel;
      double v[3] = {0, 0, 0};
      if (w.size() != 6) fail("expected accel X Y Z");
      for (int k = 0; k < 3; ++k)
        if (!ToDouble(w[i + static_cast<size_t>(k)], v[k])) fail("expected accel X Y Z");
      e.Value = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
    } else if (kind == "screenshot") {
      e.What = ScriptEvent::Kind::Screenshot;
      if (w.size() != 4) fail("expected screenshot FILE");
      e.Text = w[3];
    } else if (kind == "quit") {
      e.What = ScriptEvent::Kind::Quit;
      if (w.size() != 3) fail("expected nothing after quit");
    } else {
      fail("unknown event \"" + kind + "\"");
    }
    script._events.push_back(e);
  }
  // The sort is stable, so events with the same time keep their order in the text: a down and an
  // up both at 1 stay in that order.
  std::stable_sort(script._events.begin(), script._events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.At < b.At; });
  return script;
}

Script Script::Load(const std::string& path, size_t limit) {
  std::string problem;
  auto text = ReadBounded(path, limit, problem);
  if (!text) throw ArgumentError("script " + path + " " + problem);
  return Parse(*text, path);
}

// Call it before the frame's BeginFrame if the events are to count in that frame.
std::vector<ScriptEvent> Script::Feed(double now, InputState& input, const Camera& camera) {
  std::vector<ScriptEvent> forCaller;
  // The small slack lets an event come due when summed frame times fall a hair short of its time.
  while (_next < _events.size() && _events[_next].At <= now + 1e-9) {
    const ScriptEvent& e = _events[_next++];
    // World positions are converted when the event comes due, so they follow the camera as it is
    // at that moment.
    Vec2 p = e.World ? camera.WorldToScreen(e.Value.xy()) : e.Value.xy();
    switch (e.What) {
      case ScriptEvent::Kind::Touch:
        if (e.Act == ScriptEvent::Action::Down) input.FingerDown(e.FingerId, p);
        if (e.Act == ScriptEvent::Action::Move) input.FingerMove(e.FingerId, p);
        if (e.Act == ScriptEvent::Action::Up) input.FingerUp(e.FingerId, p);
        break;
      case ScriptEvent::Kind::Mouse:
        // The position goes first, so that a press or release happens at the event's own point.
        input.MouseMove(p);
        if (e.Act != ScriptEvent::Action::Move)
          input.MouseButton(0, e.Act == ScriptEvent::Action::Down);
        break;
      case ScriptEvent::Kind::Key:
        // Parse has refused "move" for keys, so whatever is not down is up.
        input.Key(e.Text, e.Act == ScriptEvent::Action::Down);
        break;
      case ScriptEvent::Kind::Accel:
        input.SetAcceleration(e.Value);
        break;
      case ScriptEvent::Kind::Screenshot:
      case ScriptEvent::Kind::Quit:
        // Returned as copies in time order. The loop goes on after a quit, so other events due by
        // now are still fed.
        forCaller.push_back(e);
        break;
    }
  }
  return forCaller;
}

}  // namespace cj
