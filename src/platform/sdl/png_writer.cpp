// SPDX-License-Identifier: MIT
#include "platform/sdl/png_writer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace cj {

bool PngWriter::Save(const Image& image, const std::string& path, std::string& error) {
  if (image.Empty()) {
    error = "nothing was drawn";
    return false;
  }
  // The surface borrows the image's bytes instead of copying them, and freeing it leaves them
  // alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Rgba.data()),
                                                      image.Width, image.Height, 32,
                                                      image.Width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

Image PngWriter::Load(const std::string& path) {
  Image out;
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  if (!rgba) return out;
  out.Width = rgba->w;
  out.Height = rgba->h;
  out.Rgba.resize(static_cast<size_t>(out.Width) * out.Height * 4);
  // SDL may pad each row, so pitch can exceed width * 4; copying row by row drops the padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&out.Rgba[static_cast<size_t>(y) * out.Width * 4],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(out.Width) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace cj
