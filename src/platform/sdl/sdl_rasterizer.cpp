// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_rasterizer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "runtime/core/errors.hpp"

namespace cj {

namespace {
// Copies a surface into RGBA bytes, rows from the top. SVG surfaces are in that order already
// and are copied straight; others (texts) are converted first.
Image ToImage(SDL_Surface* surface) {
  Image out;
  SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_ABGR8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!rgba) return out;
  out.Width = rgba->w;
  out.Height = rgba->h;
  size_t row = static_cast<size_t>(out.Width) * 4;
  SDL_LockSurface(rgba);
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  if (static_cast<size_t>(rgba->pitch) == row) {
    out.Rgba.assign(pixels, pixels + row * static_cast<size_t>(out.Height));
  } else {
    out.Rgba.resize(row * static_cast<size_t>(out.Height));
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(&out.Rgba[static_cast<size_t>(y) * row], pixels + y * rgba->pitch, row);
  }
  SDL_UnlockSurface(rgba);
  // Only a converted copy is freed here; the surface passed in stays the caller's.
  if (rgba != surface) SDL_FreeSurface(rgba);
  return out;
}
}  // namespace

SdlRasterizer::SdlRasterizer(bool concurrent) : _concurrent(concurrent) {
  const char* env = std::getenv("CJ_FONT");
  _fontPath = env && *env ? env : kFontPath;
  // SDL shares one format record among all surfaces of a format and frees it with the last;
  // holding it here makes it once, before any rasterising thread creates a surface
  _svgFormat = SDL_AllocFormat(SDL_PIXELFORMAT_ABGR8888);
  // SDL finds the processor's features on first use without a lock: a thread asking while
  // another finds them reads none, for good (the sound decoder's converters then fail). The
  // rasterising threads' surfaces ask, so they are found here first.
  SDL_SIMDGetAlignment();
}

SdlRasterizer::~SdlRasterizer() {
  if (_svgFormat) SDL_FreeFormat(_svgFormat);
  // Fonts have to be closed before TTF_Quit, which tears down the library they belong to.
  for (auto& [size, font] : _fonts) TTF_CloseFont(font);
  if (_ttfReady) TTF_Quit();
}

std::optional<Image> SdlRasterizer::RasterizeSvg(const std::string& svgText, int widthPx,
                                                 int heightPx) {
  SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
  if (!rw) return std::nullopt;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, widthPx, heightPx);
  // The loader leaves the stream open, so it is closed here whether or not decoding worked. The
  // stream reads svgText in place, without a copy.
  SDL_RWclose(rw);
  if (!surface) return std::nullopt;
  Image image = ToImage(surface);
  SDL_FreeSurface(surface);
  if (image.Empty()) return std::nullopt;
  return image;
}

TTF_Font* SdlRasterizer::FontFor(int pixelHeight) {
  // Set just before either throw below, so the error is raised once and later calls get null.
  if (_fontFailed) return nullptr;
  if (!_ttfReady) {
    if (TTF_Init() != 0) {
      _fontFailed = true;
      throw GameError(std::string("Text: can't start SDL_ttf: ") + TTF_GetError());
    }
    _ttfReady = true;
  }
  auto it = _fonts.find(pixelHeight);
  if (it != _fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(_fontPath.c_str(), pixelHeight);
  if (!font) {
    _fontFailed = true;
    throw GameError(
        "Text: can't open the font " + _fontPath +
        " (install the Debian package fonts-dejavu-core, or set CJ_FONT to a TTF file)");
  }
  // the point size that makes one line exactly `pixelHeight` pixels high
  int skip = TTF_FontLineSkip(font);
  if (skip > 0 && skip != pixelHeight) {
    // The font was opened with pixelHeight as its point size, and the measured line height gives
    // the correction: asked for 40 and measuring 47, 40 * 40 / 47 gives 34 points. The product is
    // taken in long long so that it can't overflow int.
    int pt =
        std::max(1, static_cast<int>(static_cast<long long>(pixelHeight) * pixelHeight / skip));
    TTF_SetFontSize(font, pt);
  }
  // Keyed by the height asked for, not the corrected point size, so the lookup above finds it.
  _fonts.emplace(pixelHeight, font);
  return font;
}

Image SdlRasterizer::RasterizeText(const std::string& utf8, int pixelHeight,
                                   TextAlignment alignment) {
  if (utf8.empty()) return {};
  TTF_Font* font = FontFor(pixelHeight);
  if (!font) return {};
  // Set on every call, because the cached font keeps the alignment of the last text drawn with it.
  TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
  // Wrap width 0 breaks lines only at newlines. The glyphs are white, with their smooth edges in
  // the alpha channel.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!surface) return {};
  Image image = ToImage(surface);
  SDL_FreeSurface(surface);
  return image;
}

}  // namespace cj
