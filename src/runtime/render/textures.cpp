#include "runtime/render/textures.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "runtime/core/runtime.hpp"
#include "runtime/data/assets.hpp"

namespace cj {

Textures::Textures(Runtime& runtime) : _runtime(runtime) {}

namespace {
// The value of attribute `name` in the opening <svg ...> tag, or "".
std::string SvgAttribute(const std::string& tag, const char* name) {
  std::regex re(std::string("[\\s]") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
  std::smatch m;
  return std::regex_search(tag, m, re) ? m[1].str() : std::string();
}

// "120", "120px", "120.5" -> 120.5; percentages and other units are not sizes here.
std::optional<float> Length(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  std::string unit = end ? std::string(end) : "";
  if (end == s.c_str() || v <= 0 || (!unit.empty() && unit != "px")) return std::nullopt;
  return v;
}
}  // namespace

std::optional<Vec2> Textures::SvgSize(const std::string& svgText) {
  size_t start = svgText.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  size_t end = svgText.find('>', start);
  if (end == std::string::npos) return std::nullopt;
  std::string tag = svgText.substr(start, end - start);
  auto w = Length(SvgAttribute(tag, "width"));
  auto h = Length(SvgAttribute(tag, "height"));
  if (w && h) return Vec2{*w, *h};
  std::string box = SvgAttribute(tag, "viewBox");
  float x, y, bw, bh;
  if (!box.empty() &&
      std::sscanf(box.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &bw, &bh) == 4 && bw > 0 &&
      bh > 0)
    return Vec2{bw, bh};
  return std::nullopt;
}

TextureRef Textures::Find(const std::string& path) const {
  auto it = _byPath.find(path);
  return it == _byPath.end() ? nullptr : it->second.texture;
}

TextureRef Textures::MakeOwned(const std::string& key) {
  auto t = std::make_shared<Texture>();
  t->Key = key;
  t->Graveyard = _graveyard;
  return t;
}

TextureRef Textures::Acquire(const std::string& path, Vec2 worldSize, float scale) {
  auto it = _byPath.find(path);
  if (it == _byPath.end()) {
    Entry e;
    e.texture = MakeOwned(path);
    auto text = _runtime.Service<Assets>().ReadText(path);
    if (!text) {
      _runtime.Log().Error("Sprite: can't read {0}", path);
    } else if (auto size = SvgSize(*text)) {
      e.texture->SourceSize = *size;
      e.texture->Valid = true;
      e.svg = std::move(*text);
    } else {
      _runtime.Log().Error("Sprite: {0} is not an SVG picture with a size", path);
    }
    it = _byPath.emplace(path, std::move(e)).first;
  }
  Entry& e = it->second;
  Texture& t = *e.texture;
  if (!t.Valid || !_rasterizer) return e.texture;

  Vec2 world = (worldSize.x > 0 && worldSize.y > 0 ? worldSize : t.SourceSize / kPixelsPerUnit) *
               std::max(std::fabs(scale), 0.01f);
  float ppu = _runtime.MainCamera().PixelsPerUnit() * _densityScale;
  float w = std::ceil(world.x * ppu), h = std::ceil(world.y * ppu);
  float fit = std::min(1.0f, static_cast<float>(kMaxEdge) / std::max(w, h));
  int wantW = std::max(1, static_cast<int>(w * fit)),
      wantH = std::max(1, static_cast<int>(h * fit));
  // small growth is not worth a second rasterisation; a sprite shown much larger is
  if (t.Width > 0 && wantW <= t.Width * 5 / 4 && wantH <= t.Height * 5 / 4) return e.texture;
  wantW = std::max(wantW, t.Width);
  wantH = std::max(wantH, t.Height);
  auto image = _rasterizer->RasterizeSvg(e.svg, wantW, wantH);
  ++_rasterizeCount;
  if (!image) {
    _runtime.Log().Error("Sprite: can't rasterise {0}", path);
    t.Valid = false;
    return e.texture;
  }
  t.Width = image->Width;
  t.Height = image->Height;
  t.Pixels = std::move(*image);
  ++t.Version;
  return e.texture;
}

}  // namespace cj
