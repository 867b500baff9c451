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

}  // namespace
}  // namespace cj
