// SPDX-License-Identifier: MIT
#pragma once
// Draws the debug overlay's immediate-mode triangles (Dear ImGui's draw lists) with GL 3.3 core
// or GLES 3.0, over whatever the game drew: its own small shader, buffers and font texture,
// through the same GL loader as the game's renderer.
#include <memory>

#include "platform/sdl/gl_shader.hpp"

struct ImDrawData;

namespace cj {

class Log;

class ImGuiGlRenderer {
 public:
  // A shader that does not build is logged; the overlay then draws nothing.
  ImGuiGlRenderer(bool gles, Log& log);
  ~ImGuiGlRenderer();
  ImGuiGlRenderer(const ImGuiGlRenderer&) = delete;
  ImGuiGlRenderer& operator=(const ImGuiGlRenderer&) = delete;

  // Draws `data` (built with the current ImGui context) over a drawable of w x h pixels.
  void Render(const ImDrawData& data, int w, int h);

 private:
  void UploadFont();

  GlShader _shader;
  bool _shaderBuilt = false;
  unsigned _vao = 0, _vbo = 0, _ebo = 0, _font = 0;
};

}  // namespace cj
