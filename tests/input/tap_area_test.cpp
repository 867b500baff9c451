// SPDX-License-Identifier: MIT
// Tap areas: a short touch that begins on a collider of the area's own object runs OnTapped.
#include <gtest/gtest.h>

#include "input/input_components.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/data/type_builder.hpp"

namespace cj {
namespace {

// Counts the taps it is told of.
class TapCounter : public Component {
 public:
  void Count() { ++Taps; }
  int Taps = 0;
};

TEST(TapArea, ShortTouchesThatBeginOnItsOwnColliderTap) {
  struct Case {
    const char* what;
    Vec2 at;     // world
    int frames;  // frames held (1/60 s each; a tap lasts at most 0.3 s)
    int layer;   // of the area's object; the area counts layer 0 only
    int taps;
  } cases[] = {
      {"a short touch on the area", {0, 0}, 5, 0, 1},
      {"a short touch on its second collider", {-2.5f, 0}, 5, 0, 1},
      {"a long press on the area", {0, 0}, 40, 0, 0},
      {"a touch beside it", {3, 0}, 5, 0, 0},
      {"a touch on a child's collider", {0, 2.5f}, 5, 0, 0},
      {"a touch on the area on a layer it does not count", {0, 0}, 5, 3, 0},
  };
  for (const Case& c : cases) {
    Harness h;
    h.Reg().Add<TapCounter>("TapCounter").Method("Count", &TapCounter::Count);
    RegisterInputComponents(h.Reg());
    h.Load(R"({"objects": [
      {"name": "Input", "components": [{"type": "TouchKeeper"}]},
      {"name": "Counter", "components": [{"type": "TapCounter"}]},
      {"name": "Face", "components": [
        {"type": "CircleCollider2D", "Radius": 1},
        {"type": "BoxCollider2D", "Size": [1, 1], "Offset": [-2.5, 0]},
        {"type": "TapArea", "LayerMask": 1, "OnTapped": [{"Target": "@Counter", "Method": "Count"}]}],
       "children": [{"name": "Hat", "position": [0, 2.5], "components": [{"type": "CircleCollider2D", "Radius": 0.5}]}]}]})");
    h.Find("Face")->Layer = c.layer;
    h.Step();
    Vec2 screen = h.WorldToScreen(c.at);
    h.Input().FingerDown(1, screen);
    h.Steps(c.frames);
    h.Input().FingerUp(1, screen);
    h.Steps(2);
    EXPECT_EQ(h.Get<TapCounter>("Counter")->Taps, c.taps) << c.what;
  }
}

}  // namespace
}  // namespace cj
