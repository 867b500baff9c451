// SPDX-License-Identifier: MIT
#include "runtime/render/textures.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/core/camera.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/render/svg_check.hpp"
#include "runtime/render/svg_shape.hpp"

namespace cj {

Textures::Textures(Runtime& runtime) : _runtime(runtime) {
  // pictures rasterising on workers are taken by the frames that draw
  runtime.AddWakeSource(
      [this] { return _jobs.empty() ? FrameDue::StillFor(FrameDue::kNever) : FrameDue::Now(); });
}

Textures::~Textures() {
  if (_pool) _pool->Wait();
}

void Textures::SetRasterizer(std::shared_ptr<Rasterizer> rasterizer) {
  FinishLoads();
  _rasterizer = std::move(rasterizer);
}

namespace {
// "120", "120px", "120.5" -> 120.5; percentages and other units are not sizes here.
std::optional<float> Length(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  std::string unit = end ? std::string(end) : "";
  // (NaN and inf are not sizes: `!(v > 0)` is true for NaN, where `v <= 0` is not)
  if (end == s.c_str() || !(v > 0) || !std::isfinite(v) || (!unit.empty() && unit != "px"))
    return std::nullopt;
  return v;
}
}  // namespace

namespace {
// Magenta and white squares, stretched over the sprite's size.
constexpr const char* kPlaceholderSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" viewBox="0 0 4 4" preserveAspectRatio="none">)"
    R"(<rect width="4" height="4" fill="#ff00ff"/><rect width="2" height="2" fill="#ffffff"/>)"
    R"(<rect x="2" y="2" width="2" height="2" fill="#ffffff"/></svg>)";
// The size of a placeholder for a picture whose own size can't be trusted, pixels.
constexpr float kPlaceholderPixels = 64;
}  // namespace

bool Textures::IsCutShort(const std::string& svgText) {
  size_t start = svgText.find("<svg");
  size_t end = start == std::string::npos ? start : svgText.find('>', start);
  if (end == std::string::npos) return true;
  bool selfClosing = end > 0 && svgText[end - 1] == '/';
  return !selfClosing && svgText.find("</svg", end) == std::string::npos;
}

std::optional<Vec2> Textures::SvgSize(const std::string& svgText) {
  size_t start = svgText.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  size_t end = svgText.find('>', start);
  if (end == std::string::npos) return std::nullopt;
  std::string tag = svgText.substr(start, end - start);
  auto w = Length(SvgShape::Attribute(tag, "width"));
  auto h = Length(SvgShape::Attribute(tag, "height"));
  if (w && h) return Vec2{*w, *h};
  std::string box = SvgShape::Attribute(tag, "viewBox");
  float x, y, bw, bh;
  if (!box.empty() &&
      std::sscanf(box.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &bw, &bh) == 4 && bw > 0 &&
      bh > 0 && std::isfinite(bw) && std::isfinite(bh))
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

TextureRef Textures::Acquire(const std::string& path, Vec2 worldSize, float scale,
                             const std::string& from) {
  auto it = _byPath.find(path);
  if (it == _byPath.end()) {
    Entry e;
    e.texture = MakeOwned(path);
    auto text = _runtime.Service<Assets>().ReadText(path);
    if (!text) {
      _runtime.Log().Error("{0}Sprite: can't read {1}", from.empty() ? "" : from + ": ", path);
    } else if (std::string wrong = SvgCheck::Problem(*text); !wrong.empty()) {
      // the rasteriser never sees it: a loud picture, at the size it claims when that is one
      _runtime.Log().Error("Sprite: {0}: {1}: drawn as a placeholder", path, wrong);
      e.texture->SourceSize = SvgSize(*text).value_or(Vec2{kPlaceholderPixels, kPlaceholderPixels});
      e.texture->Valid = true;
      e.svg = std::make_shared<const std::string>(kPlaceholderSvg);
    } else if (auto size = SvgSize(*text)) {
      e.texture->SourceSize = *size;
      e.texture->Valid = true;
      if (IsCutShort(*text)) {
        // what is left of it would rasterise to nothing: a loud picture shows where it belongs
        _runtime.Log().Error("Sprite: {0} is cut short (no closing </svg>): drawn as a placeholder",
                             path);
        text = kPlaceholderSvg;
      }
      // a backdrop that only changes from top to bottom is drawn as a few columns, stretched
      e.sameInEveryColumn = SvgShape::SameInEveryColumn(*text);
      if (e.sameInEveryColumn) *text = SvgShape::Narrowed(*text, kColumnsOfAnEvenBackdrop);
      e.svg = std::make_shared<const std::string>(std::move(*text));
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
  Rasterize(path, e, world);
  return e.texture;
}

void Textures::Refit() {
  if (!_rasterizer) return;
  for (auto& [path, e] : _byPath)
    if (e.texture->Valid && e.world.x > 0) Rasterize(path, e, e.world);
}

void Textures::Rasterize(const std::string& path, Entry& e, Vec2 world) {
  Texture& t = *e.texture;
  float ppu = _runtime.MainCamera().PixelsPerUnit();
  float w = std::ceil(world.x * ppu), h = std::ceil(world.y * ppu);
  // a size beyond any screen, or not a number, is fitted like the largest one, never converted
  // to pixels as it is
  w = std::isfinite(w) ? std::clamp(w, 1.0f, 1e6f) : 1e6f;
  h = std::isfinite(h) ? std::clamp(h, 1.0f, 1e6f) : 1e6f;
  float fit = std::min(1.0f, static_cast<float>(kMaxEdge) / std::max(w, h));
  int wantW = std::max(1, static_cast<int>(w * fit)),
      wantH = std::max(1, static_cast<int>(h * fit));
  // a backdrop of columns is rasterised at its own rows, where the rasteriser (which keeps a
  // document's proportions) fills every column; filtering makes the rows smooth at any height
  if (e.sameInEveryColumn) {
    wantW = kColumnsOfAnEvenBackdrop;
    wantH = static_cast<int>(std::ceil(t.SourceSize.y));
  }
  // small growth is not worth a second rasterisation; a sprite shown much larger is
  int haveW = std::max(t.Width, e.pendingWidth), haveH = std::max(t.Height, e.pendingHeight);
  if (haveW > 0 && wantW <= haveW * 5 / 4 && wantH <= haveH * 5 / 4) return;
  wantW = std::max(wantW, haveW);
  wantH = std::max(wantH, haveH);
  e.world = {std::max(world.x, e.world.x), std::max(world.y, e.world.y)};
  ++_rasterizeCount;
  if (!_rasterizer->RasterizesSvgConcurrently()) {
    Apply(path, _rasterizer->RasterizeSvg(*e.svg, wantW, wantH));
    return;
  }
  e.pendingWidth = wantW;
  e.pendingHeight = wantH;
  auto job =
      std::make_unique<Job>(Job{path, e.svg, _rasterizer, wantW, wantH, std::nullopt, false});
  if (!_pool) _pool = std::make_unique<WorkerPool>(WorkerPool::ThreadsFor(kMaxWorkers));
  _pool->Post([this, j = job.get()] {
    std::optional<Image> image;
    try {
      image = j->rasterizer->RasterizeSvg(*j->svg, j->width, j->height);
      // every backend blends premultiplied; doing it here keeps it off the main thread
      if (image) image->Premultiply();
      if (image) image->FindContent();
    } catch (...) {
      image.reset();  // reported as a picture that can't be rasterised
    }
    std::lock_guard lock(_doneMutex);
    j->image = std::move(image);
    j->done = true;
    _doneSignal.notify_one();
  });
  _jobs.push_back(std::move(job));
}

void Textures::FinishLoads(const std::function<void(const Texture&)>& ready,
                           const std::function<void()>& waiting) {
  if (_jobs.empty()) return;
  auto jobs = std::move(_jobs);
  _jobs.clear();
  // pictures are taken as they come; the first to come may be put to use (uploaded) while the
  // rest are still being rasterised
  std::vector<bool> taken(jobs.size(), false), failed(jobs.size(), false);
  size_t left = jobs.size();
  while (left > 0) {
    std::vector<size_t> done;
    for (bool any = false; !any;) {
      {
        std::unique_lock lock(_doneMutex);
        any = _doneSignal.wait_for(lock, kWaitSlice, [&] {
          for (size_t i = 0; i < jobs.size(); ++i)
            if (jobs[i]->done && !taken[i]) done.push_back(i);
          return !done.empty();
        });
      }
      if (!any && waiting) waiting();
    }
    left -= done.size();
    for (size_t i : done) {
      taken[i] = true;
      failed[i] = !jobs[i]->image;
      if (failed[i]) continue;  // logged below, in the order they were asked for
      const Texture& t = Apply(jobs[i]->path, std::move(jobs[i]->image));
      if (left > 0 && ready && t.Drawable()) ready(t);
    }
  }
  _pool->Wait();
  for (size_t i = 0; i < jobs.size(); ++i) {
    _byPath.at(jobs[i]->path).pendingWidth = _byPath.at(jobs[i]->path).pendingHeight = 0;
    if (failed[i]) Apply(jobs[i]->path, std::nullopt);
  }
}

const Texture& Textures::Apply(const std::string& path, std::optional<Image> image) {
  Texture& t = *_byPath.at(path).texture;
  if (!t.Valid) return t;  // an earlier rasterisation of it failed, and said so
  if (!image) {
    _runtime.Log().Error("Sprite: can't rasterise {0}", path);
    t.Valid = false;
    return t;
  }
  // a picture asked for earlier (smaller) never replaces a later one
  if (image->Width < t.Width || image->Height < t.Height) return t;
  t.Width = image->Width;
  t.Height = image->Height;
  if (!image->ContentFound) image->FindContent();  // a rasteriser on this thread
  t.Opaque = image->Opaque;
  if (image->Width > 0 && image->Height > 0) {
    const Image::Box& c = image->Content;
    const float w = static_cast<float>(image->Width), h = static_cast<float>(image->Height);
    t.ContentU0 = std::max(0, c.X0 - 1) / w;
    t.ContentV0 = std::max(0, c.Y0 - 1) / h;
    t.ContentU1 = std::min(image->Width, c.X1 + 1) / w;
    t.ContentV1 = std::min(image->Height, c.Y1 + 1) / h;
  }
  t.Pixels = std::move(*image);
  ++t.Version;
  _changed.push_back(_byPath.at(path).texture);
  return t;
}

std::vector<TextureRef> Textures::TakeChanged() {
  std::vector<TextureRef> changed;
  for (auto& weak : _changed)
    if (auto t = weak.lock(); t && std::find(changed.begin(), changed.end(), t) == changed.end())
      changed.push_back(std::move(t));
  _changed.clear();
  return changed;
}

}  // namespace cj
