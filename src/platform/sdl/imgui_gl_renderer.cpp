// SPDX-License-Identifier: MIT
#include "platform/sdl/imgui_gl_renderer.hpp"

#include <imgui.h>

#include <string>

#include "platform/sdl/gl_api.hpp"
#include "runtime/core/log.hpp"

namespace cj {

namespace {
// points to clip space through u_view (xy scale, zw offset), as the sprite shader does
const char* const kVertex = R"(
uniform vec4 u_view;
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0);
}
)";
const char* const kFragment = R"(
uniform sampler2D _MainTex;  // unit 0, as for sprites
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
  fragColor = v_color * texture(_MainTex, v_uv);
}
)";
}  // namespace

ImGuiGlRenderer::ImGuiGlRenderer(bool gles, Log& log) {
  std::string error;
  _shaderBuilt = _shader.Build(kVertex, kFragment, gles, error);
  if (!_shaderBuilt) log.Error("Debug overlay shader: {0}", error);
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vbo);
  glGenBuffers(1, &_ebo);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  // Each attribute pointer remembers the array buffer bound at this moment, so _vbo has to be
  // bound before these calls.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
  // The colour is four packed bytes; normalising turns 255 into 1.0 for the shader's vec4.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);
}

ImGuiGlRenderer::~ImGuiGlRenderer() {
  glDeleteBuffers(1, &_vbo);
  glDeleteBuffers(1, &_ebo);
  glDeleteVertexArrays(1, &_vao);
  if (_font) glDeleteTextures(1, &_font);
}

void ImGuiGlRenderer::UploadFont() {
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  glGenTextures(1, &_font);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _font);
  // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps: without this line
  // the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// `w` and `h` are in pixels, while `data` is in points; FramebufferScale links the two. An empty
// display returns early, which also keeps the divisions by its size below from dividing by zero.
void ImGuiGlRenderer::Render(const ImDrawData& data, int w, int h) {
  if (!_shaderBuilt || data.CmdListsCount == 0 || data.DisplaySize.x <= 0 ||
      data.DisplaySize.y <= 0)
    return;
  if (!_font) UploadFont();
  glViewport(0, 0, w, h);
  glEnable(GL_BLEND);
  // the interface's colours have straight alpha
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glUseProgram(_shader.Program());
  const ImVec2 origin = data.DisplayPos;
  // For an 800 x 600 display at origin 0, u_view is (0.0025, -1/300, -1, 1): point (0, 0) lands on
  // (-1, 1), the top left, and (800, 600) on (1, -1).
  const ImVec2 size = data.DisplaySize;
  // points from the top left to clip space
  glUniform4f(_shader.ViewLocation(), 2 / size.x, -2 / size.y, -1 - 2 * origin.x / size.x,
              1 + 2 * origin.y / size.y);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
  const ImVec2 scale = data.FramebufferScale;
  // ImGui's index type is chosen when it is built, so the GL type follows its size.
  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList* list = data.CmdLists[n];
    // Replaces the previous list's data whole, so this list's indices count from its own first
    // vertex.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list->VtxBuffer.Size * sizeof(ImDrawVert)),
                 list->VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list->IdxBuffer.Size * sizeof(ImDrawIdx)),
                 list->IdxBuffer.Data, GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) continue;  // the overlay's panels use none
      // Clip rectangles go from points to pixels. With origin 0, scale 2 and h = 1200, a clip from
      // y 100 to 200 gives y0 = 200 and y1 = 400, hence a scissor starting at row 800 and 200
      // high.
      const float x0 = (cmd.ClipRect.x - origin.x) * scale.x,
                  y0 = (cmd.ClipRect.y - origin.y) * scale.y;
      const float x1 = (cmd.ClipRect.z - origin.x) * scale.x,
                  y1 = (cmd.ClipRect.w - origin.y) * scale.y;
      // Nothing would show, and glScissor rejects a negative width or height.
      if (x1 <= x0 || y1 <= y0) continue;
      // GL's scissor counts rows from the bottom
      glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(h) - y1),
                static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
      // every texture the panels draw is the font's
      glBindTexture(GL_TEXTURE_2D, _font);
      // IdxOffset counts indices, but GL takes a byte offset into the bound element buffer.
      glDrawElements(
          GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
          reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.IdxOffset * sizeof(ImDrawIdx))));
    }
  }
  glBindVertexArray(0);
  // A scissor left on would clip later drawing and clears to the last command's rectangle.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace cj
