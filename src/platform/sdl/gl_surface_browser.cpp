// SPDX-License-Identifier: MIT
// A browser's canvas: each frame is drawn whole and handed to the page's compositor, which swaps.
#include "platform/sdl/gl_surface.hpp"

namespace cj {

bool KeepGlBackBuffer() {
  return false;
}
bool GlxCopiesSubBuffers(SDL_Window*) {
  return false;
}
bool CurrentContextIsGlx() {
  return false;
}
void CopyGlSubBuffers(int, int, const std::vector<PixelRect>&) {}

}  // namespace cj
