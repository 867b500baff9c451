// SPDX-License-Identifier: MIT
#pragma once
// What draws a frame's draw list: the GL renderer of the SDL platform.
#include "runtime/core/camera.hpp"
#include "runtime/render/draw_list.hpp"
#include "runtime/render/image.hpp"

namespace cj {

class Materials;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Clears to the camera's background (over the whole window) and draws the list.
  virtual void Render(const DrawList& list, const Camera& camera, const Materials& materials) = 0;
  // The pixels of the frame just drawn, rows from the top.
  virtual Image ReadPixels() = 0;
  // Draw calls of the last Render.
  virtual int DrawCalls() const = 0;
};

}  // namespace cj
