// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_input.hpp"

#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"

namespace cj {
namespace {

struct SdlInputTest : ::testing::Test {
  Harness h;
  // Built from the harness's input, so it must stay declared after h: members are initialised in
  // declaration order.
  SdlInput sdl{h.Input()};
  SdlFrameEvents out;
  // a high-DPI window: 640 x 360 points, 1280 x 720 pixels
  SdlInputTest() { sdl.SetSizes(640, 360, 1280, 720); }
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    sdl.Handle(e, out);
  }
  void Mouse(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the type decides which member holds the position.
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    sdl.Handle(e, out);
  }
  void Key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    sdl.Handle(e, out);
  }
};

TEST_F(SdlInputTest, FingersGetSmallIdsAndPixelPositionsFromTheBottomLeft) {
  Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
  Finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f);
  h.Step();
  ASSERT_EQ(h.Input().TouchCount(), 2);
  EXPECT_EQ(h.Input().GetTouch(0).FingerId, 0);
  // SDL gives finger positions as fractions from the top left: 0.25 * 1280 = 320 across, and 720 -
  // 0.25 * 720 = 540 up from the bottom.
  EXPECT_EQ(h.Input().GetTouch(0).Position, (Vec2{320, 540}));
  EXPECT_EQ(h.Input().GetTouch(1).FingerId, 1);
  EXPECT_EQ(h.Input().GetTouch(1).Phase, TouchPhase::Began);
  EXPECT_TRUE(h.TraceContains("trace input touch 0 began 320 540"));
  Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
  h.Step();
  EXPECT_EQ(h.Input().GetTouch(0).Phase, TouchPhase::Ended);
  // the freed id is given to the next finger
  Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
  h.Step();
  // Index and id differ here: the finger still held comes first with id 1, and the new one follows
  // it with id 0.
  EXPECT_EQ(h.Input().GetTouch(1).FingerId, 0);
}

TEST_F(SdlInputTest, MouseEventsMadeFromTouchesAreDroppedUnlessTouchesActAsTheMouse) {
  h.Input().SimulateMouseWithTouches = false;
  // SDL puts this id on mouse events it makes from touches.
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 100, 100);
  h.Step();
  EXPECT_FALSE(h.Input().GetMouseButton(0));
  // In pixels this is (100 + 0.5) * 2 = 201 and 720 - (60 + 0.5) * 2 = 599.
  Mouse(SDL_MOUSEBUTTONDOWN, 0, 100, 60);
  h.Step();
  EXPECT_TRUE(h.Input().GetMouseButton(0));
  // points scaled to pixels, y from the bottom, at the pixel's centre
  EXPECT_EQ(h.Input().MousePosition(), (Vec2{201, 599}));
  Mouse(SDL_MOUSEBUTTONUP, 0, 100, 60);
  h.Step();
  EXPECT_FALSE(h.Input().GetMouseButton(0));
}

TEST_F(SdlInputTest, EscapeAndTheBackKeyAreOneKey) {
  for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    Key(SDL_KEYDOWN, code);
    h.Step();
    EXPECT_TRUE(h.Input().GetKeyDown("Escape"));
    // Released before the next pass, so that the second scancode counts as a fresh press.
    Key(SDL_KEYUP, code);
    h.Step();
    EXPECT_FALSE(h.Input().GetKey("Escape"));
  }
  EXPECT_TRUE(h.TraceContains("trace input key Escape down"));
}

TEST_F(SdlInputTest, ArrowKeysTiltTheDeviceWithoutASensor) {
  if (sdl.HasAccelerometer()) GTEST_SKIP() << "this machine has an accelerometer";
  Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  EXPECT_EQ(h.Input().Acceleration(), (Vec3{-0.5f, -1, 0}));
  Key(SDL_KEYDOWN, SDL_SCANCODE_UP);
  // Left is still held, so the two tilts combine; releasing both returns to plain gravity.
  EXPECT_EQ(h.Input().Acceleration(), (Vec3{-0.5f, -0.5f, 0}));
  Key(SDL_KEYUP, SDL_SCANCODE_LEFT);
  Key(SDL_KEYUP, SDL_SCANCODE_UP);
  EXPECT_EQ(h.Input().Acceleration(), (Vec3{0, -1, 0}));
}

TEST_F(SdlInputTest, AGameControllersButtonsComeInAsTheKeysTheyStandFor) {
  struct Case {
    SDL_GameControllerButton button;
    const char* key;
  } cases[] = {{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
               {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
               {SDL_CONTROLLER_BUTTON_A, "Return"},
               {SDL_CONTROLLER_BUTTON_X, "Tab"},
               {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "PageUp"}};
  for (const Case& c : cases) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(c.button);
    sdl.Handle(e, out);
    h.Step();
    EXPECT_TRUE(h.Input().GetKeyDown(c.key)) << c.key;
    e.type = SDL_CONTROLLERBUTTONUP;
    sdl.Handle(e, out);
    h.Step();
    EXPECT_FALSE(h.Input().GetKey(c.key)) << c.key;
  }
}

TEST_F(SdlInputTest, FocusChangesAndQuitAreReported) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  sdl.Handle(e, out);
  EXPECT_EQ(out.FocusChange, -1);
  // The same result struct is reused, so the newer focus change must replace the -1.
  e.type = SDL_APP_DIDENTERFOREGROUND;
  sdl.Handle(e, out);
  EXPECT_EQ(out.FocusChange, 1);
  e.type = SDL_QUIT;
  sdl.Handle(e, out);
  EXPECT_TRUE(out.Quit);
}

}  // namespace
}  // namespace cj
