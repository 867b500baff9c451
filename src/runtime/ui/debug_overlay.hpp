// SPDX-License-Identifier: MIT
#pragma once
// The debug overlay: an immediate-mode interface (Dear ImGui) drawn over the scene while it is
// switched on (F1 or the backtick key, or --debug-overlay), with a panel of frame figures and
// the OnGUI panels of the scene's components. It builds the interface's triangles; a backend
// draws them after the scene. Nothing of it is made until it is first shown.
#include <functional>

#include "runtime/core/math.hpp"

struct ImDrawData;
struct ImGuiContext;

namespace cj {

class Gizmos;
class Runtime;

class DebugOverlay {
 public:
  explicit DebugOverlay(Runtime& runtime);
  ~DebugOverlay();
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;

  // The keys that switch it on and off, as the input names them.
  static constexpr const char* kToggleKeys[] = {"F1", "`"};

  bool Visible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }

  // What the figures panel shows, measured by the backend that draws the scene.
  struct Figures {
    int DrawCalls = 0;
    int PhysicsBodies = 0;     // rigid bodies
    int PhysicsColliders = 0;  // with those of no body of their own, which stand still
  };
  // One frame of the interface for a screen of `pixels` (drawable pixels) at `pixelDensity`
  // pixels a point: the figures panel, then OnGUI of every started, active component in creation
  // order. The mouse is the runtime's. Null while hidden. The triangles are in points from the
  // top left; the context stays current for the backend that draws them.
  // `drawWorld`, when given, draws world shapes on the interface's background (over the scene,
  // under the panels) while the panel's "physics shapes" box is ticked; the components' debug
  // drawing (OnDrawGizmos) follows while its "debug drawing" box is.
  const ImDrawData* BuildFrame(Vec2 pixels, float pixelDensity, const Figures& figures,
                               const std::function<void()>& drawWorld = {});
  // The frame time the panel shows: the mean of the last frames, milliseconds.
  float MeanFrameMilliseconds() const;

 private:
  void MakeContext();
  void DrawFigures(const Figures& figures);
  // The components' debug drawing, through the main camera, on the interface's background.
  void DrawGizmos(const Gizmos& gizmos, Vec2 pixels, float density);

  Runtime& _runtime;
  bool _visible = false;
  bool _showPhysicsShapes = true;
  bool _showGizmos = true;
  ImGuiContext* _context = nullptr;
  static constexpr int kFrameSamples = 60;
  float _frameTimes[kFrameSamples] = {};
  int _frameSamples = 0;
  int _nextSample = 0;
};

}  // namespace cj
