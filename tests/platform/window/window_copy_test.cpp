// SPDX-License-Identifier: MIT
// A window on X11 that copies rectangles of its back buffer: what the X server shows after each
// frame, read back from the server itself. Runs where there is a display (ctest runs it on a
// virtual screen under xvfb-run); skipped without a display.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/sdl_video.hpp"

// last: Xlib's macros (None, Bool, Status) would rewrite the names of the headers above
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace cj {
namespace {

constexpr int kW = 320, kH = 200;

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

// SDL's video and its GL library stay loaded until the process ends, as in the offscreen GL
// tests: unloading them would leave the driver's and D-Bus's allocations with unknown owners in
// the leak checker's report.
class KeepVideoLoaded : public ::testing::Environment {
 public:
  void SetUp() override {
    if (HasDisplay() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
  }
};
const auto* const kKeepVideoLoaded = ::testing::AddGlobalTestEnvironment(new KeepVideoLoaded);

struct Rgb {
  int R, G, B;
  bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.R << ", " << c.G << ", " << c.B << ")";
}

// The pixel the X server shows at (x, y), rows from the top.
Rgb Shown(SDL_Window* window, int x, int y) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {-1, -1, -1};
  XWindowAttributes attributes;
  XSync(info.info.x11.display, False);
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) ||
      x >= attributes.width || y >= attributes.height)
    return {-2, attributes.width, attributes.height};  // outside the window as the server has it
  XImage* image =
      XGetImage(info.info.x11.display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return {-1, -1, -1};
  unsigned long p = XGetPixel(image, 0, 0);
  Rgb c{static_cast<int>((p & image->red_mask) >> 16),
        static_cast<int>((p & image->green_mask) >> 8), static_cast<int>(p & image->blue_mask)};
  XDestroyImage(image);
  return c;
}

// Paints a rectangle of the back buffer (rows from the bottom, as GL counts them).
void Paint(const PixelRect& r, float red, float green, float blue) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(r.X0, r.Y0, r.X1 - r.X0, r.Y1 - r.Y0);
  glClearColor(red, green, blue, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

TEST(WindowTest, AFrameShowsTheRectanglesItRedrewAndTheBackBufferKeepsTheRest) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  VideoConfig config;
  config.Width = kW;
  config.Height = kH;
  config.RequireDisplay = true;
  std::string error;
  auto video = SdlVideo::Open(config, error);
  ASSERT_TRUE(video) << error;
  if (!video->CopiesRectangles()) GTEST_SKIP() << "this GLX cannot copy parts of a back buffer";
  EXPECT_TRUE(video->KeepsBackBuffer());
  for (SDL_Event e; SDL_PollEvent(&e);) {
  }
  const PixelRect whole{0, 0, kW, kH}, left{10, 10, 60, 60}, right{200, 10, 250, 60};
  Paint(whole, 1, 0, 0);
  video->Swap(true);  // no rectangles: all of it
  const Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0};
  EXPECT_EQ(Shown(video->Window(), 30, kH - 30), red);

  // both rectangles change in the back buffer, but the frame shows the left one only
  Paint(left, 0, 0, 1);
  Paint(right, 0, 1, 0);
  video->Swap(true, {left});
  glFinish();
  EXPECT_EQ(Shown(video->Window(), 30, kH - 30), blue);
  EXPECT_EQ(Shown(video->Window(), 220, kH - 30), red);
  EXPECT_EQ(Shown(video->Window(), 150, kH - 100), red);

  // a still frame shows nothing new; a whole one shows what the back buffer kept
  video->Swap(false);
  EXPECT_EQ(Shown(video->Window(), 220, kH - 30), red);
  video->Swap(true);
  EXPECT_EQ(Shown(video->Window(), 220, kH - 30), green);
  EXPECT_EQ(Shown(video->Window(), 30, kH - 30), blue);
}

// Waits (a second at most) until the window's drawable is w x h.
bool WaitForSize(SdlVideo& video, int w, int h) {
  for (int i = 0; i < 200; ++i) {
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    int dw = 0, dh = 0;
    video.DrawableSize(dw, dh);
    if (dw == w && dh == h) return true;
    SDL_Delay(5);
  }
  return false;
}

// Enlarging the window past the size it opened with ended the process with an X error
// (BadValue from the shared-memory copy of a rectangle the back buffer did not have). Each size
// now shows whole, larger, smaller, many in a row, and from and to full screen.
TEST(WindowTest, EveryResizeShowsTheWholeWindowAndNeverEndsTheGame) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  VideoConfig config;
  config.Width = kW;
  config.Height = kH;
  config.RequireDisplay = true;
  config.VSync = false;
  std::string error;
  auto video = SdlVideo::Open(config, error);
  ASSERT_TRUE(video) << error;
  // at the screen's corner: the server reads back only what is on the screen
  SDL_SetWindowPosition(video->Window(), 0, 0);
  Paint({0, 0, kW, kH}, 1, 0, 0);
  video->Swap(true);
  struct Size {
    int W, H;
  } sizes[] = {{600, 440}, {160, 100}, {620, 470}, {kW, kH}, {500, 300}};
  int n = 0;
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.W) + " x " + std::to_string(size.H));
    SDL_SetWindowSize(video->Window(), size.W, size.H);
    ASSERT_TRUE(WaitForSize(*video, size.W, size.H));
    // as the game does on the size event: the driver takes the size, then a whole frame
    EXPECT_TRUE(video->TakeSize());
    EXPECT_TRUE(video->TakeBackBufferLost());
    EXPECT_FALSE(video->CopiesRectangles()) << "whole frames from the first resize on";
    glViewport(0, 0, size.W, size.H);
    const float green = static_cast<float>(++n % 2);
    Paint({0, 0, size.W, size.H}, 0, green, 1);
    video->Swap(true);
    glFinish();
    const Rgb want{0, static_cast<int>(green) * 255, 255};
    EXPECT_EQ(Shown(video->Window(), size.W - 3, 2), want) << "the far corner of the new size";
    EXPECT_EQ(Shown(video->Window(), 2, size.H - 3), want);
  }
  // many in a row, each shown with only a small rectangle and no word of the resize first
  for (int i = 0; i < 30; ++i) {
    const int w = 200 + (i * 37) % 400, h = 150 + (i * 53) % 300;
    SDL_SetWindowSize(video->Window(), w, h);
    WaitForSize(*video, w, h);
    Paint({0, 0, w, h}, 1, 1, 0);
    video->Swap(true, {{w - 40, h - 40, w + 40, h + 40}});
    if (video->TakeBackBufferLost()) {
      Paint({0, 0, w, h}, 1, 1, 0);
      video->Swap(true);
    }
  }
  glFinish();
  for (Uint32 mode : {Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP}, Uint32{0}}) {
    SDL_SetWindowFullscreen(video->Window(), mode);
    for (int i = 0; i < 100; ++i) {
      for (SDL_Event e; SDL_PollEvent(&e);) {
      }
      SDL_Delay(5);
    }
    Shown(video->Window(), 0, 0);
    video->TakeBackBufferLost();
    int w = 0, h = 0;
    video->DrawableSize(w, h);
    glViewport(0, 0, w, h);
    Paint({0, 0, w, h}, 0, 1, 0);
    glFinish();
    Shown(video->Window(), 0, 0);
    video->Swap(true);
    glFinish();
    // (without a window manager the server may keep the window's size: a pixel it surely has)
    EXPECT_EQ(Shown(video->Window(), 2, 2), (Rgb{0, 255, 0})) << w << " x " << h;
  }
}

}  // namespace
}  // namespace cj
