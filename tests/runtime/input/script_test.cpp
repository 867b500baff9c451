// SPDX-License-Identifier: MIT
#include "runtime/input/script.hpp"

#include <gtest/gtest.h>

#include "runtime/core/camera.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {
namespace {

TEST(ScriptTest, RefusesMalformedLinesNamingThem) {
  const char* bad[] = {"touch 1 down 3 4", "at x touch 1 down 3 4", "at 1 touch one down 3 4",
                       "at 1 touch 1 hover 3 4", "at 1 mouse down 3", "at 1 key Escape sideways",
                       "at 1 accel 1 2", "at 1 dance", "at -1 quit", "at 1 quit now",
                       // a time that never comes due would hold back every later event
                       "at nan quit", "at inf quit", "at -inf quit", "at 1e400 quit",
                       "at 1 touch 1 down nan 4", "at 1 mouse move 3 1e39", "at 1 accel 0 inf 0"};
  for (const char* line : bad) {
    // The bad line comes third, after a comment and a good line, so the expected ":3:" shows that
    // comments count as lines.
    std::string text = std::string("# comment\nat 0 quit\n") + line + "\n";
    try {
      Script::Parse(text, "s.script");
      ADD_FAILURE() << "accepted: " << line;
    } catch (const ArgumentError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("s.script:3: ", 0), 0u) << e.what();
    }
  }
}

TEST(ScriptTest, FeedsEventsWhenTheirTimeComes) {
  Runtime rt;
  InputState input(rt);
  Camera cam;
  auto script = Script::Parse(
      "at 0.1 touch 7 down world 0 0\nat 0.2 touch 7 up 10 20  # lift\nat 0.2 screenshot a.png\n");
  EXPECT_TRUE(script.Feed(0.05, input, cam).empty());
  script.Feed(0.1, input, cam);
  input.BeginFrame(0.1);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Began);
  // The script gave world 0, which the default camera turns into pixel 640.
  EXPECT_FLOAT_EQ(input.GetTouch(0).Position.x, 640);
  EXPECT_TRUE(input.GetMouseButton(0)) << "the first finger is presented as the mouse";
  auto forCaller = script.Feed(0.2, input, cam);
  ASSERT_EQ(forCaller.size(), 1u);
  EXPECT_EQ(forCaller[0].Text, "a.png");
  input.BeginFrame(0.2);
  // A lifted finger stays readable for one frame as Ended and is gone at the next BeginFrame.
  EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Ended);
  input.BeginFrame(0.3);
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_THROW(input.GetTouch(0), ArgumentOutOfRangeError);
}

// A press and a quick move within one frame: the press is seen where it happened, the move a
// frame later; the same for a finger, and a release after a move is seen at its own place.
TEST(ScriptTest, EachPressAndReleaseIsSeenAtItsOwnPositionInOrder) {
  Runtime rt;
  InputState input(rt);
  Camera cam;
  auto script = Script::Parse(
      "at 0 mouse move 700 300\n"
      "at 0.1 mouse down 700 300\nat 0.105 mouse move 760 300\n"
      "at 0.2 mouse move 800 300\nat 0.205 mouse up 820 300\nat 0.21 mouse down 900 300\n");
  script.Feed(0.11, input, cam);
  input.BeginFrame(0.11);
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FLOAT_EQ(input.MousePosition().x, 700) << "pressed where the mouse went down";
  input.BeginFrame(0.12);
  EXPECT_FLOAT_EQ(input.MousePosition().x, 760);
  script.Feed(0.22, input, cam);
  input.BeginFrame(0.22);
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FLOAT_EQ(input.MousePosition().x, 820) << "released where it went up";
  input.BeginFrame(0.23);
  EXPECT_TRUE(input.GetMouseButton(0)) << "the next press follows in the next frame";
  EXPECT_FLOAT_EQ(input.MousePosition().x, 900);

  // two fingers: each begins at its own place; one finger's tap within a frame still begins
  // before it ends
  input.FingerDown(1, {100, 100});
  input.FingerMove(1, {150, 100});
  input.FingerDown(2, {400, 100});
  input.FingerUp(2, {400, 100});
  input.BeginFrame(0.3);
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(input.GetTouch(0).Position.x, 100);
  EXPECT_EQ(input.GetTouch(1).Phase, TouchPhase::Began);
  input.BeginFrame(0.31);
  EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(input.GetTouch(0).Position.x, 150);
  EXPECT_EQ(input.GetTouch(1).Phase, TouchPhase::Ended);
}

TEST(ScriptTest, ArrowKeysTiltLikeTheWindowsKeysWithoutAnAccelerometer) {
  Runtime rt;
  InputState input(rt);
  Camera cam;
  auto script = Script::Parse("at 0.1 key Right down\nat 0.2 key Up down\nat 0.3 key Right up\n");
  script.Feed(0.1, input, cam);
  EXPECT_EQ(input.Acceleration(), (Vec3{0.5f, -1, 0}));
  script.Feed(0.2, input, cam);
  EXPECT_EQ(input.Acceleration(), (Vec3{0.5f, -0.5f, 0}));
  script.Feed(0.3, input, cam);
  EXPECT_EQ(input.Acceleration(), (Vec3{0, -0.5f, 0}));
}

// A script that never ends (/dev/zero read until memory ran out) is refused, by name, after the
// limit; here a small one, then the real one.
TEST(ScriptTest, AFileBeyondTheLimitOrWithoutAnEndIsRefusedByName) {
  for (size_t limit : {size_t{4096}, kMaxDataFileBytes}) {
    try {
      Script::Load("/dev/zero", limit);
      ADD_FAILURE() << "read /dev/zero";
    } catch (const ArgumentError& e) {
      EXPECT_EQ(std::string(e.what()),
                "script /dev/zero is larger than " + std::to_string(limit) + " bytes");
    }
  }
  EXPECT_THROW(Script::Load("/nowhere/at/all.script"), ArgumentError);
}

}  // namespace
}  // namespace cj
