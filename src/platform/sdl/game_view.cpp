// SPDX-License-Identifier: MIT
#include "platform/sdl/game_view.hpp"

#include <SDL.h>

#include "platform/sdl/imgui_gl_renderer.hpp"
#include "platform/sdl/physics_debug_draw.hpp"
#include "platform/sdl/png_writer.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "platform/sdl/sdl_video.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/physics/physics_world.hpp"
#include "runtime/render/materials.hpp"
#include "runtime/render/render_queue.hpp"
#include "runtime/render/textures.hpp"
#include "runtime/ui/debug_overlay.hpp"

namespace cj {

GameView::GameView(Runtime& runtime, SdlVideo& video) : _runtime(runtime), _video(video) {
  auto& textures = runtime.Service<Textures>();
  if (!textures.GetRasterizer()) textures.SetRasterizer(std::make_shared<SdlRasterizer>());
  _renderer = std::make_unique<GlRenderer>(video.IsGles(), runtime.Service<Assets>(), textures,
                                           runtime.Log());
  _renderer->SetBackBufferKept(video.KeepsBackBuffer());
  Resize();
}

GameView::~GameView() {
  _overlayRenderer.reset();
  // textures made from now on stay on the CPU; the GL objects go with the renderer
  _runtime.Service<Textures>().SetRasterizer(nullptr);
}

void GameView::Resize() {
  int w = 0, h = 0;
  _video.DrawableSize(w, h);
  _runtime.MainCamera().SetWindowSize(std::max(1, w), std::max(1, h));
  _renderer->SetViewport(std::max(1, w), std::max(1, h));
  _showNext = true;
}

bool GameView::Draw() {
  const int uploadsBefore = _renderer->UploadCount();
  // a resize left the back buffer with nothing of the last frame, and may have changed whether
  // it keeps anything
  if (_video.TakeBackBufferLost()) {
    _renderer->SetBackBufferKept(_video.KeepsBackBuffer());
    _showNext = true;
  }
  // the first frame builds the shaders and uploads pictures while a scene's last sprites are
  // still being rasterised; then every picture a load made goes up, shown yet or not, so that
  // the frames of play upload none
  _renderer->BuildShaders(_runtime.Service<Materials>().ShaderNames());
  auto& textures = _runtime.Service<Textures>();
  // while a slow picture rasterises, the window shows its last frame again (the loading screen,
  // during a load) and keeps taking its events
  textures.FinishLoads([this](const Texture& t) { _renderer->Upload(&t); },
                       [this] {
                         if (_video.KeepsBackBuffer()) _video.Swap(true);
                         SDL_PumpEvents();
                       });
  for (const TextureRef& t : textures.TakeChanged())
    if (t->Drawable()) _renderer->Upload(t.get());
  const DrawList& list = _runtime.Service<RenderQueue>().Build();
  // the overlay draws over a whole picture every frame, and a kept back buffer would keep its
  // panels: the scene is drawn whole while it shows and once when it goes
  DebugOverlay* overlay = _runtime.FindService<DebugOverlay>();
  const bool overlayOn = overlay && overlay->Visible();
  if (overlayOn || _overlayWasOn) _renderer->Invalidate();
  _overlayWasOn = overlayOn;
  _renderer->Render(list, _runtime.MainCamera(), _runtime.Service<Materials>());
  _uploadsLastFrame = _renderer->UploadCount() - uploadsBefore;
  _shown = _renderer->Changed() || overlayOn || _showNext;
  if (_shown && !_renderer->Changed()) _renderer->Present();
  _shownChanges.clear();
  if (_renderer->Changed() && !overlayOn && !_showNext) _shownChanges = _renderer->Redrawn();
  _showNext = false;
  DrawOverlay();
  return _shown;
}

Image GameView::Capture() {
  if (!_shown) _renderer->Present();
  _shown = true;
  return _renderer->ReadPixels();
}

void GameView::DrawOverlay() {
  DebugOverlay* overlay = _runtime.FindService<DebugOverlay>();
  if (!overlay || !overlay->Visible()) return;
  int w = 0, h = 0, ww = 0, wh = 0;
  _video.DrawableSize(w, h);
  _video.WindowSize(ww, wh);
  DebugOverlay::Figures figures;
  figures.DrawCalls = _renderer->DrawCalls();
  PhysicsWorld* physics = _runtime.FindService<PhysicsWorld>();
  if (physics) {
    figures.PhysicsBodies = static_cast<int>(physics->RigidbodyCount());
    figures.PhysicsColliders = static_cast<int>(physics->ColliderCount());
  }
  const float density = ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f;
  auto drawPhysics = [&] {
    if (!physics) return;
    PhysicsDebugDraw shapes(_runtime.MainCamera(), static_cast<float>(h), density);
    b2World& world = physics->World();
    world.SetDebugDraw(&shapes);
    world.DebugDraw();
    world.SetDebugDraw(nullptr);
  };
  const ImDrawData* data = overlay->BuildFrame({static_cast<float>(w), static_cast<float>(h)},
                                               density, figures, drawPhysics);
  if (!data) return;
  if (!_overlayRenderer)
    _overlayRenderer = std::make_unique<ImGuiGlRenderer>(_video.IsGles(), _runtime.Log());
  _overlayRenderer->Render(*data, w, h);
}

bool GameView::SaveScreenshot(const std::string& path, std::string& error) {
  Draw();
  return PngWriter::Save(Capture(), path, error);
}

}  // namespace cj
