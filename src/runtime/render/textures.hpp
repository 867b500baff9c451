// SPDX-License-Identifier: MIT
#pragma once
// The texture cache: SVG sprites by asset path, rasterised when a scene loads (never in a
// steady frame) and kept for the whole run, so scenes share them. A sprite is rasterised at the
// pixel size the window needs; a later request for a larger size rasterises it again, once.
// With a rasterizer that allows it, the rasterising runs on worker threads: Acquire knows the
// picture's size and validity at once, and its pixels arrive at FinishLoads (called before any
// drawing).
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/math.hpp"
#include "runtime/render/rasterizer.hpp"
#include "runtime/render/texture.hpp"
#include "runtime/render/worker_pool.hpp"

namespace cj {

class Runtime;

class Textures {
 public:
  // SVG user units (its "px") per world unit, for sprites without an explicit size.
  static constexpr float kPixelsPerUnit = 100.0f;
  // The largest edge a sprite is rasterised at.
  static constexpr int kMaxEdge = 2048;

  // The width a picture that is the same in every column is rasterised at (a sky's gradient):
  // enough that filtering never reaches past the picture's sides.
  static constexpr int kColumnsOfAnEvenBackdrop = 4;

  // The most threads that rasterise at once.
  static constexpr int kMaxWorkers = 8;

  explicit Textures(Runtime& runtime);
  ~Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;

  // The texture of an SVG file under assets/, rasterised (when a rasterizer is set) so that
  // `worldSize` (world units; zero: the SVG's own size) times `scale` is sharp at the camera's
  // pixel density. A missing or unreadable file is logged once, naming it, and gives an invalid
  // texture.
  // `from` names who asked for it ("Dial/Face: SpriteRenderer.Sprite"), for the error lines.
  TextureRef Acquire(const std::string& path, Vec2 worldSize = {}, float scale = 1,
                     const std::string& from = "");
  // Waits for the rasterisations still running and gives their textures the pixels; logs the
  // ones that failed. `ready` is shown each texture that is done while others still run (a
  // backend uploads it meanwhile). Cheap when nothing is waiting. `waiting` is called every
  // kWaitSlice while nothing new is done (a window shows its frame again and takes its events),
  // so that a slow picture never holds the main thread silent.
  void FinishLoads(const std::function<void(const Texture&)>& ready = {},
                   const std::function<void()>& waiting = {});
  static constexpr std::chrono::milliseconds kWaitSlice{16};
  // Rasterises again the sprites that the camera's pixel density now shows much larger than
  // their pictures (a window that turned out to have more pixels than asked for).
  void Refit();
  // Textures whose pixels changed since the last call and wait on the CPU for a backend to
  // upload them (every sprite a scene's loading rasterised, and texts marked by MarkChanged), in
  // the order they changed. A backend uploads them all before a frame, so that no picture
  // uploads the first time it shows.
  std::vector<TextureRef> TakeChanged();
  // A texture of MakeOwned got new pixels.
  void MarkChanged(const TextureRef& texture) { _changed.push_back(texture); }
  // The texture already acquired for `path`, or null; never reads or rasterises.
  TextureRef Find(const std::string& path) const;
  // A texture that this cache does not keep (texts).
  TextureRef MakeOwned(const std::string& key);

  void SetRasterizer(std::shared_ptr<Rasterizer> rasterizer);
  Rasterizer* GetRasterizer() const { return _rasterizer.get(); }
  // Backend handles of textures that are gone; the backend frees and clears them.
  std::vector<unsigned>& Graveyard() { return *_graveyard; }
  size_t Count() const { return _byPath.size(); }
  // How many SVG rasterisations ran (loading work, measured by tests).
  int RasterizeCount() const { return _rasterizeCount; }

  // The width and height of an SVG document (width/height attributes, else its viewBox).
  // Whether an SVG document ends before its root element is closed (a file cut short).
  static bool IsCutShort(const std::string& svgText);
  static std::optional<Vec2> SvgSize(const std::string& svgText);

 private:
  struct Entry {
    TextureRef texture;
    std::shared_ptr<const std::string> svg;  // the document, kept to rasterise at a larger size
    int pendingWidth = 0;  // the size a worker is rasterising it at, 0 when none is
    int pendingHeight = 0;
    Vec2 world;                      // the largest size it was rasterised for, in world units
    bool sameInEveryColumn = false;  // SvgShape::SameInEveryColumn
  };
  // A rasterisation on a worker thread: the worker sets `image` and `done` under _doneMutex and
  // touches nothing else; the main thread reads them once `done`.
  struct Job {
    std::string path;
    std::shared_ptr<const std::string> svg;
    std::shared_ptr<Rasterizer> rasterizer;
    int width = 0;
    int height = 0;
    std::optional<Image> image;
    bool done = false;
  };
  // Rasterises `e` (now or on a worker) for `world` units at the camera's density, unless its
  // picture is about that large already.
  void Rasterize(const std::string& path, Entry& e, Vec2 world);
  const Texture& Apply(const std::string& path, std::optional<Image> image);
  Runtime& _runtime;
  std::shared_ptr<Rasterizer> _rasterizer;
  std::map<std::string, Entry> _byPath;
  std::shared_ptr<std::vector<unsigned>> _graveyard = std::make_shared<std::vector<unsigned>>();
  int _rasterizeCount = 0;
  std::vector<std::unique_ptr<Job>> _jobs;       // in the order they were asked for
  std::vector<std::weak_ptr<Texture>> _changed;  // a text may go before it is uploaded
  std::mutex _doneMutex;
  std::condition_variable _doneSignal;  // a job is done
  // last, so that its threads stop before the jobs they write to go
  std::unique_ptr<WorkerPool> _pool;
};

}  // namespace cj
