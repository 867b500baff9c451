// SPDX-License-Identifier: MIT
#include "runtime/ui/debug_overlay.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "runtime/core/camera.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/gizmos.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {

namespace {
void ReportUnclosed(void* component, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  auto* c = static_cast<Component*>(component);
  c->Log().Error("Debug overlay: {0}: {1}", c->GetObject().Path(), std::string(text));
}
}  // namespace

DebugOverlay::DebugOverlay(Runtime& runtime) : _runtime(runtime) {
  // the frame's keys are read after the updates, so a script's key press works headless too
  runtime.AddSystem(FramePhase::AfterUpdate, [this] {
    InputState& input = _runtime.Service<InputState>();
    for (const char* key : kToggleKeys)
      if (input.GetKeyDown(key)) _visible = !_visible;
    if (!_visible) input.SetMouseCaptured(false);
    const float dt = _runtime.Time().DeltaTime();
    _frameTimes[_nextSample] = dt;
    _nextSample = (_nextSample + 1) % kFrameSamples;
    _frameSamples = std::min(_frameSamples + 1, kFrameSamples);
  });
  // its panels show the frame times: they change every frame
  runtime.AddWakeSource(
      [this] { return _visible ? FrameDue::Now() : FrameDue::StillFor(FrameDue::kNever); });
}

DebugOverlay::~DebugOverlay() {
  if (_context) ImGui::DestroyContext(_context);
}

void DebugOverlay::MakeContext() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  _context = ImGui::CreateContext();
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing written into the working folder
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  // the font's pixels are made now; the backend uploads them from the atlas
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  if (previous) ImGui::SetCurrentContext(previous);
}

float DebugOverlay::MeanFrameMilliseconds() const {
  if (_frameSamples == 0) return 0;
  float sum = 0;
  for (int i = 0; i < _frameSamples; ++i) sum += _frameTimes[i];
  return 1000 * sum / static_cast<float>(_frameSamples);
}

const ImDrawData* DebugOverlay::BuildFrame(Vec2 pixels, float pixelDensity, const Figures& figures,
                                           const std::function<void()>& drawWorld) {
  if (!_visible) return nullptr;
  if (!_context) MakeContext();
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  const float density = std::max(pixelDensity, 0.01f);
  io.DisplaySize = ImVec2(std::max(pixels.x, 1.0f) / density, std::max(pixels.y, 1.0f) / density);
  io.DisplayFramebufferScale = ImVec2(density, density);
  io.DeltaTime = std::max(_runtime.Time().DeltaTime(), 1e-4f);
  // the runtime's mouse is in drawable pixels from the bottom left; the interface's in points
  // from the top left
  InputState& input = _runtime.Service<InputState>();
  const Vec2 mouse = input.MousePosition();
  io.MousePos = ImVec2(mouse.x / density, (pixels.y - mouse.y) / density);
  io.MouseDown[0] = input.PhysicalMouseButton(0);

  ImGui::NewFrame();
  DrawFigures(figures);
  if (_showPhysicsShapes && drawWorld) _runtime.Guarded(drawWorld);
  Gizmos& gizmos = _runtime.Service<Gizmos>();
  gizmos.Clear();
  for (Component* c : _runtime.FindComponents<Component>()) {
    if (!c->HasStarted()) continue;
    if (_showGizmos) _runtime.Guarded([c, &gizmos] { c->OnDrawGizmos(gizmos); });
    _runtime.Guarded([c] { c->OnGUI(); });
    // a panel that threw, or forgot an End, between Begin and End leaves its window open: it is
    // closed here, or the interface's own checks would stop the game
    ImGui::ErrorCheckEndFrameRecover(&ReportUnclosed, c);
  }
  // on the interface's background, so under the panels whatever the order
  DrawGizmos(gizmos, pixels, density);
  ImGui::Render();
  // known only once the panels are laid out: the game's next frames see the mouse as it decides
  input.SetMouseCaptured(io.WantCaptureMouse);
  return ImGui::GetDrawData();
}

void DebugOverlay::DrawFigures(const Figures& figures) {
  ImGui::SetNextWindowPos(ImVec2(10, 10));
  // a fixed size: a window that fits itself to its content stays hidden on its first frame, and
  // a headless picture is often the first frame the overlay draws
  ImGui::SetNextWindowSize(ImVec2(270, 140));
  ImGui::Begin("Debug (F1)", nullptr,
               ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing);
  const float ms = MeanFrameMilliseconds();
  ImGui::Text("frame %.2f ms (%.0f fps)", ms, ms > 0 ? 1000 / ms : 0.0f);
  ImGui::Text("draw calls %d", figures.DrawCalls);
  ImGui::Text("physics bodies %d (colliders %d)", figures.PhysicsBodies, figures.PhysicsColliders);
  ImGui::Checkbox("physics shapes", &_showPhysicsShapes);
  ImGui::Checkbox("debug drawing", &_showGizmos);
  ImGui::End();
}

void DebugOverlay::DrawGizmos(const Gizmos& gizmos, Vec2 pixels, float density) {
  // world units to the interface's points from the top left, as the scene is drawn
  const Camera& camera = _runtime.MainCamera();
  auto at = [&](const Vec3& world) {
    const Vec2 screen = camera.WorldToScreen({world.x, world.y});
    return ImVec2(screen.x / density, (pixels.y - screen.y) / density);
  };
  auto colour = [](const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
  };
  ImDrawList* list = ImGui::GetBackgroundDrawList();
  for (const Gizmos::Line& l : gizmos.Lines())
    list->AddLine(at(l.A), at(l.B), colour(l.Colour), 1.5f);
  for (const Gizmos::Sphere& s : gizmos.Spheres()) {
    // a sphere seen along the camera's axis is its outline, at least a few points wide
    const float radius = std::max(s.Radius * camera.PixelsPerUnit() / density, 2.0f);
    list->AddCircle(at(s.Centre), radius, colour(s.Colour), 0, 1.5f);
  }
}

}  // namespace cj
