#pragma once
// The texture cache: SVG sprites by asset path, rasterised when a scene loads (never in a
// steady frame) and kept for the whole run, so scenes share them. A sprite is rasterised at the
// pixel size the window needs; a later request for a larger size rasterises it again, once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/math.hpp"
#include "runtime/render/rasterizer.hpp"
#include "runtime/render/texture.hpp"

namespace cj {

class Runtime;

class Textures {
 public:
  // SVG user units (its "px") per world unit, for sprites without an explicit size.
  static constexpr float kPixelsPerUnit = 100.0f;
  // The largest edge a sprite is rasterised at.
  static constexpr int kMaxEdge = 2048;

  explicit Textures(Runtime& runtime);

  // The texture of an SVG file under assets/, rasterised (when a rasterizer is set) so that
  // `worldSize` (world units; zero: the SVG's own size) times `scale` is sharp at the camera's
  // pixel density. A missing or unreadable file is logged once, naming it, and gives an invalid
  // texture.
  TextureRef Acquire(const std::string& path, Vec2 worldSize = {}, float scale = 1);
  // The texture already acquired for `path`, or null; never reads or rasterises.
  TextureRef Find(const std::string& path) const;
  // A texture that this cache does not keep (texts).
  TextureRef MakeOwned(const std::string& key);

  void SetRasterizer(std::shared_ptr<Rasterizer> rasterizer) {
    _rasterizer = std::move(rasterizer);
  }
  Rasterizer* GetRasterizer() const { return _rasterizer.get(); }
  // Multiplies the camera's pixel density (a high-DPI window's drawable scale).
  void SetDensityScale(float scale) { _densityScale = scale; }
  // Backend handles of textures that are gone; the backend frees and clears them.
  std::vector<unsigned>& Graveyard() { return *_graveyard; }
  size_t Count() const { return _byPath.size(); }
  // How many SVG rasterisations ran (loading work, measured by tests).
  int RasterizeCount() const { return _rasterizeCount; }

  // The width and height of an SVG document (width/height attributes, else its viewBox).
  static std::optional<Vec2> SvgSize(const std::string& svgText);

 private:
  struct Entry {
    TextureRef texture;
    std::string svg;  // the document, kept to rasterise again at a larger size
  };
  Runtime& _runtime;
  std::shared_ptr<Rasterizer> _rasterizer;
  float _densityScale = 1.0f;
  std::map<std::string, Entry> _byPath;
  std::shared_ptr<std::vector<unsigned>> _graveyard = std::make_shared<std::vector<unsigned>>();
  int _rasterizeCount = 0;
};

}  // namespace cj
