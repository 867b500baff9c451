// SPDX-License-Identifier: MIT
#include "platform/sdl/gl_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/sdl/gl_api.hpp"
#include "platform/sdl/shader_stage.hpp"
#include "runtime/core/log.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/render/material.hpp"
#include "runtime/render/material_property_block.hpp"
#include "runtime/render/materials.hpp"
#include "runtime/render/texture.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

GlRenderer::GlRenderer(bool gles, const Assets& assets, Textures& textures, Log& log)
    : _gles(gles), _assets(assets), _textures(textures), _log(log) {
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vbo);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        reinterpret_cast<void*>(offsetof(DrawVertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        reinterpret_cast<void*>(offsetof(DrawVertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex),
                        reinterpret_cast<void*>(offsetof(DrawVertex, r)));
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &_white);
  glBindTexture(GL_TEXTURE_2D, _white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void GlRenderer::BuildShaders(const std::set<std::string>& names) {
  // the names only grow: nothing to do while their count stays
  if (names.size() == _shaderNamesSeen) return;
  _shaderNamesSeen = names.size();
  for (const std::string& name : names) Shader(name);
}

GlRenderer::~GlRenderer() {
  _shaders.clear();
  if (_fbo) glDeleteFramebuffers(1, &_fbo);
  if (_colorBuffer) glDeleteRenderbuffers(1, &_colorBuffer);
  for (auto& [name, uploaded] : _uploaded) glDeleteTextures(1, &name);
  glDeleteTextures(1, &_white);
  glDeleteBuffers(1, &_vbo);
  glDeleteVertexArrays(1, &_vao);
}

const GlShader* GlRenderer::Shader(const std::string& name) {
  auto it = _shaders.find(name);
  if (it != _shaders.end()) return it->second.get();
  if (_failed.count(name)) return nullptr;
  // a material's shader name is checked when the material loads; names listed from the folder
  // are checked here
  std::string fragFile = "shaders/" + name + ".frag";
  std::string vertFile = "shaders/" + name + ".vert";
  std::string error = _assets.NameProblem(name, fragFile);
  std::string file = fragFile;  // the file the error is about
  auto shader = std::make_unique<GlShader>();
  if (error.empty()) {
    auto frag = _assets.ReadText(fragFile);
    auto vert = _assets.ReadText(vertFile);
    if (!vert) {
      vertFile = "shaders/sprite.vert";
      vert = _assets.ReadText(vertFile);
    }
    // the software driver takes minutes over a 64 KB shader; ours are under 1 KB
    constexpr size_t kMaxShaderBytes = 16384;
    if (!frag || !vert) {
      file = frag ? vertFile : fragFile;
      error = "can't read the file";
    } else if (frag->size() > kMaxShaderBytes || vert->size() > kMaxShaderBytes) {
      file = frag->size() > kMaxShaderBytes ? fragFile : vertFile;
      error = "is larger than " + std::to_string(kMaxShaderBytes) + " bytes";
    } else if (std::string wrong = ShaderStageProblem(*frag, ShaderStage::Fragment);
               !wrong.empty()) {
      error = wrong;
    } else if (wrong = ShaderStageProblem(*vert, ShaderStage::Vertex); !wrong.empty()) {
      file = vertFile;
      error = wrong;
    } else if (shader->Build(*vert, *frag, _gles, error)) {
      return _shaders.emplace(name, std::move(shader)).first->second.get();
    } else if (error.rfind("vertex shader: ", 0) == 0) {
      file = vertFile;
    }
  }
  // one line, however many the driver's log has: the scene is drawn without the material
  for (char& c : error)
    if (c == '\n' || c == '\r') c = ' ';
  while (!error.empty() && error.back() == ' ') error.pop_back();
  _log.Error("{0}: {1}; drawn without it", file, error);
  _failed[name] = true;
  return nullptr;
}

unsigned GlRenderer::Upload(const Texture* texture) {
  if (!texture) return _white;
  auto* t = const_cast<Texture*>(texture);
  auto it = t->Handle ? _uploaded.find(t->Handle) : _uploaded.end();
  if (it != _uploaded.end() && it->second.Version == t->Version) return t->Handle;
  if (t->Pixels.Empty()) return it != _uploaded.end() ? t->Handle : 0;
  if (!t->Handle) glGenTextures(1, &t->Handle);
  // premultiplied alpha: filtering then never darkens the edges of a picture (sprites come
  // premultiplied from the rasterising threads; in place here, since the pixels go once uploaded)
  t->Pixels.Premultiply();
  glBindTexture(GL_TEXTURE_2D, t->Handle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->Pixels.Width, t->Pixels.Height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, t->Pixels.Rgba.data());
  // no mipmaps: sprites are rasterised at the size they are drawn, and building them costs a
  // software renderer tens of milliseconds at start-up
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  ++_uploadCount;
  Uploaded& uploaded = _uploaded[t->Handle];
  _textureBytes -= uploaded.Bytes;
  uploaded = {t->Version, _uploadCount,
              static_cast<size_t>(t->Pixels.Width) * t->Pixels.Height * 4};
  _textureBytes += uploaded.Bytes;
  t->Pixels = Image{};  // the GPU has them now
  return t->Handle;
}

uint64_t GlRenderer::Stamp(unsigned name) const {
  auto it = _uploaded.find(name);
  return it == _uploaded.end() ? 0 : static_cast<uint64_t>(it->second.Stamp);
}

namespace {
// FNV-1a over the bytes of each value mixed in.
struct StateHash {
  uint64_t h = 1469598103934665603ull;
  template <class T>
  void Mix(const T& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
};
}  // namespace

uint64_t GlRenderer::Resolve(const DrawList& list, const DrawBatch& batch,
                             const Materials& materials, const WindowMapping& view,
                             ResolvedBatch& out) {
  out = ResolvedBatch{};
  out.FirstUniform = _uniforms.size();
  StateHash hash;
  if (batch.VertexCount == 0 || !batch.Mat) return hash.h;
  const GlShader* shader = Shader(batch.Mat->Shader);
  if (!shader) return hash.h;
  if (batch.MainTexture && !Upload(batch.MainTexture)) return hash.h;
  // the plain sprite shader multiplies the picture by the vertex colour: all transparent draws
  // nothing, all opaque over an opaque picture hides what lies beneath
  if (_skipHidden && batch.Mat->Shader == "sprite") {
    const DrawVertex* v = list.Vertices.data() + batch.FirstVertex;
    bool clear = true, solid = true;
    for (uint32_t i = 0; i < batch.VertexCount; ++i) {
      clear = clear && v[i].a == 0;
      solid = solid && v[i].a == 255;
    }
    if (clear) {
      out.Transparent = true;
      return hash.h;
    }
    if (solid && batch.MainTexture && batch.MainTexture->Opaque)
      for (uint32_t q = 0; q + 6 <= batch.VertexCount; q += 6) {
        PixelRect inside = PixelsInside(v + q, view);
        if (inside.Area() > out.Hides.Area()) out.Hides = inside;
      }
  }
  out.Shader = shader;
  hash.Mix(shader);
  const Material* m = batch.Mat;
  const MaterialPropertyBlock* o = batch.Overrides;
  for (auto& u : shader->Uniforms()) {
    ResolvedUniform r;
    r.Location = u.Location;
    r.Type = u.Type;
    r.Unit = u.Unit;
    switch (u.Type) {
      case GlShader::Kind::Float: {
        r.Value[0] = materials.FloatOf(*m, o, u.Name);
        break;
      }
      case GlShader::Kind::Vec4: {
        const Color c = materials.ColorOf(*m, o, u.Name);
        r.Value[0] = c.r;
        r.Value[1] = c.g;
        r.Value[2] = c.b;
        r.Value[3] = c.a;
        break;
      }
      case GlShader::Kind::Sampler: {
        // a first upload binds its texture to the active unit: make that this sampler's unit,
        // or the upload of a second picture would replace the first one's binding
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.Unit));
        unsigned name = _white;
        if (u.Unit == 0 && batch.MainTexture) {
          name = Upload(batch.MainTexture);
        } else {
          if (const std::string* path = materials.TextureOf(*m, o, u.Name)) {
            TextureRef t = _textures.Find(*path);
            if (t && t->Drawable()) name = Upload(t.get());
          }
        }
        r.Texture = name ? name : _white;
        hash.Mix(Stamp(r.Texture));
        break;
      }
      case GlShader::Kind::Other:
        break;
    }
    hash.Mix(r.Location);
    hash.Mix(r.Value);
    hash.Mix(r.Texture);
    _uniforms.push_back(r);
  }
  glActiveTexture(GL_TEXTURE0);
  out.UniformCount = _uniforms.size() - out.FirstUniform;
  return hash.h;
}

bool GlRenderer::EnsureTarget() {
  if (_targetFailed) return false;
  if (_fbo && _targetW == _width && _targetH == _height) return true;
  if (!_fbo) {
    glGenFramebuffers(1, &_fbo);
    glGenRenderbuffers(1, &_colorBuffer);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _width, _height);
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    _log.Info("No framebuffer for the picture: every frame redraws the whole window");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _targetFailed = true;
    return false;
  }
  _targetW = _width;
  _targetH = _height;
  _damage.Invalidate();
  return true;
}

void GlRenderer::Render(const DrawList& list, const Camera& camera, const Materials& materials) {
  auto& graveyard = _textures.Graveyard();
  // a freed name may come back with other pixels: the stamps would not tell
  if (!graveyard.empty()) _damage.Invalidate();
  for (unsigned name : graveyard) {
    glDeleteTextures(1, &name);
    if (auto it = _uploaded.find(name); it != _uploaded.end()) {
      _textureBytes -= it->second.Bytes;
      _uploaded.erase(it);
    }
  }
  graveyard.clear();

  WindowMapping view;
  view.Width = _width;
  view.Height = _height;
  view.PixelsPerUnit = camera.PixelsPerUnit();
  view.Centre = {camera.Position.x, camera.Position.y};
  view.Background = camera.Background;
  _uniforms.clear();
  _resolved.resize(list.Batches.size());
  _states.resize(list.Batches.size());
  _drawCalls = 0;
  int transparent = 0;
  for (size_t i = 0; i < list.Batches.size(); ++i) {
    _states[i] = Resolve(list, list.Batches[i], materials, view, _resolved[i]);
    if (_resolved[i].Shader) ++_drawCalls;
    if (_resolved[i].Transparent) ++transparent;
  }
  _leftOut = 0;

  // where the last picture is: the back buffer, a framebuffer of ours, or nowhere
  const bool ownTarget = !_backBufferKept && EnsureTarget();
  if (!_backBufferKept && !ownTarget) _damage.Invalidate();
  const std::vector<PixelRect>& rects = _damage.Compare(list, _states, view);
  long pixels = 0;
  for (const PixelRect& r : rects) pixels += r.Area();
  _redrawnShare = static_cast<float>(pixels) / (static_cast<float>(_width) * _height);
  _redrawn = rects;
  if (rects.empty()) return;
  _leftOut = transparent * static_cast<int>(rects.size());

  glBindFramebuffer(GL_FRAMEBUFFER, ownTarget ? _fbo : 0);
  glViewport(0, 0, _width, _height);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  size_t bytes = list.Vertices.size() * sizeof(DrawVertex);
  if (bytes > _vboBytes) {
    _vboBytes = std::max(bytes, _vboBytes * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vboBytes), nullptr, GL_STREAM_DRAW);
  }
  if (bytes > 0)
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.Vertices.data());
  glEnable(GL_SCISSOR_TEST);
  for (const PixelRect& r : rects) {
    glScissor(r.X0, r.Y0, r.X1 - r.X0, r.Y1 - r.Y0);
    DrawPass(list, camera, r);
  }
  glDisable(GL_SCISSOR_TEST);
  if (ownTarget) Present();
  // start the drawing now: where no swap follows (an offscreen pbuffer, whose swap does nothing)
  // llvmpipe would otherwise pile up frame after frame of commands
  glFlush();
}

void GlRenderer::DrawPass(const DrawList& list, const Camera& camera, const PixelRect& rect) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // the camera's background first (the design area is fitted inside the window, and the scene's
  // backdrops run on past it to the window's edges over the background), unless a batch hides
  // all of a part of the window; the whole window is always cleared, since llvmpipe starts a
  // cleared picture without reading the old pixels (the first frame took 30 ms longer without);
  // then the batches from the last one that hides the whole rectangle
  size_t first = 0;
  bool hidden = false;
  for (size_t i = list.Batches.size(); i-- > 0 && !hidden;) {
    const PixelRect& h = _resolved[i].Hides;
    if (_resolved[i].Shader && h.X0 <= rect.X0 && h.Y0 <= rect.Y0 && rect.X1 <= h.X1 &&
        rect.Y1 <= h.Y1) {
      first = i;
      hidden = true;
    }
  }
  for (size_t i = 0; i < first; ++i) _leftOut += _resolved[i].Shader ? 1 : 0;
  const Color& bg = camera.Background;
  glClearColor(bg.r, bg.g, bg.b, 1);
  if (!hidden || rect == PixelRect{0, 0, _width, _height}) glClear(GL_COLOR_BUFFER_BIT);
  const float ppu = camera.PixelsPerUnit();
  // world units to clip space; the camera's position is the window's centre
  float sx = 2 * ppu / static_cast<float>(_width), sy = 2 * ppu / static_cast<float>(_height);
  const GlShader* current = nullptr;
  for (size_t i = first; i < list.Batches.size(); ++i) {
    const ResolvedBatch& rb = _resolved[i];
    if (!rb.Shader) continue;
    const PixelRect& b = _damage.BatchBounds()[i];
    if (b.X1 <= rect.X0 || rect.X1 <= b.X0 || b.Y1 <= rect.Y0 || rect.Y1 <= b.Y0) continue;
    if (rb.Shader != current) {
      glUseProgram(rb.Shader->Program());
      glUniform4f(rb.Shader->ViewLocation(), sx, sy, -camera.Position.x * sx,
                  -camera.Position.y * sy);
      current = rb.Shader;
    }
    for (size_t k = rb.FirstUniform; k < rb.FirstUniform + rb.UniformCount; ++k) {
      const ResolvedUniform& u = _uniforms[k];
      switch (u.Type) {
        case GlShader::Kind::Float:
          glUniform1f(u.Location, u.Value[0]);
          break;
        case GlShader::Kind::Vec4:
          glUniform4f(u.Location, u.Value[0], u.Value[1], u.Value[2], u.Value[3]);
          break;
        case GlShader::Kind::Sampler:
          glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.Unit));
          glBindTexture(GL_TEXTURE_2D, u.Texture);
          break;
        case GlShader::Kind::Other:
          break;
      }
    }
    glActiveTexture(GL_TEXTURE0);
    const DrawBatch& batch = list.Batches[i];
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.FirstVertex),
                 static_cast<GLsizei>(batch.VertexCount));
  }
}

void GlRenderer::Present() {
  if (_backBufferKept || !_fbo || _targetFailed) return;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _targetW, _targetH, 0, 0, _targetW, _targetH, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image GlRenderer::ReadPixels() {
  Image img;
  img.Width = _width;
  img.Height = _height;
  img.Rgba.resize(static_cast<size_t>(_width) * _height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, img.Rgba.data());
  // GL's rows start at the bottom
  size_t row = static_cast<size_t>(_width) * 4;
  std::vector<uint8_t> tmp(row);
  for (int y = 0; y < _height / 2; ++y) {
    uint8_t* a = &img.Rgba[static_cast<size_t>(y) * row];
    uint8_t* b = &img.Rgba[static_cast<size_t>(_height - 1 - y) * row];
    std::copy(a, a + row, tmp.begin());
    std::copy(b, b + row, a);
    std::copy(tmp.begin(), tmp.end(), b);
  }
  for (size_t i = 3; i < img.Rgba.size(); i += 4) img.Rgba[i] = 255;
  return img;
}

}  // namespace cj
