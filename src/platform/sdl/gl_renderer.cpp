#include "platform/sdl/gl_renderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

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
  for (auto& [name, version] : _uploaded) glDeleteTextures(1, &name);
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
  std::string error = _assets.NameProblem(name, fragFile);
  auto shader = std::make_unique<GlShader>();
  if (error.empty()) {
    auto frag = _assets.ReadText(fragFile);
    auto vert = _assets.ReadText("shaders/" + name + ".vert");
    if (!vert) vert = _assets.ReadText("shaders/sprite.vert");
    if (!frag || !vert) {
      error = "can't read shaders/" + name + (frag ? ".vert" : ".frag");
    } else if (shader->Build(*vert, *frag, _gles, error)) {
      return _shaders.emplace(name, std::move(shader)).first->second.get();
    }
  }
  _log.Error("Shader {0}: {1}", name, error);
  _failed[name] = true;
  return nullptr;
}

unsigned GlRenderer::Upload(const Texture* texture) {
  if (!texture) return _white;
  auto* t = const_cast<Texture*>(texture);
  auto it = t->Handle ? _uploaded.find(t->Handle) : _uploaded.end();
  if (it != _uploaded.end() && it->second == t->Version) return t->Handle;
  if (t->Pixels.Empty()) return it != _uploaded.end() ? t->Handle : 0;
  if (!t->Handle) glGenTextures(1, &t->Handle);
  // premultiplied alpha: filtering then never darkens the edges of a picture (sprites come
  // premultiplied from the rasterising threads; in place here, since the pixels go once uploaded)
  t->Pixels.Premultiply();
  const std::vector<uint8_t>& pm = t->Pixels.Rgba;
  glBindTexture(GL_TEXTURE_2D, t->Handle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->Pixels.Width, t->Pixels.Height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pm.data());
  // no mipmaps: sprites are rasterised at the size they are drawn, and building them costs a
  // software renderer tens of milliseconds at start-up
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  _uploaded[t->Handle] = t->Version;
  ++_uploadCount;
  t->Pixels = Image{};  // the GPU has them now
  return t->Handle;
}

void GlRenderer::ApplyUniforms(const GlShader& shader, const DrawBatch& batch,
                               const Materials& materials) {
  const Material* m = batch.Mat;
  const MaterialPropertyBlock* o = batch.Overrides;
  for (auto& u : shader.Uniforms()) {
    switch (u.Type) {
      case GlShader::Kind::Float: {
        float v = 0;
        if (o && o->Floats.count(u.Name)) {
          v = o->Floats.at(u.Name);
        } else if (m->Floats.count(u.Name)) {
          v = m->Floats.at(u.Name);
        } else {
          v = materials.GetGlobalFloat(u.Name, 0);
        }
        glUniform1f(u.Location, v);
        break;
      }
      case GlShader::Kind::Vec4: {
        Color c{1, 1, 1, 1};
        if (o && o->Colors.count(u.Name)) {
          c = o->Colors.at(u.Name);
        } else if (m->Colors.count(u.Name)) {
          c = m->Colors.at(u.Name);
        } else if (auto g = materials.GlobalColors().find(u.Name);
                   g != materials.GlobalColors().end()) {
          c = g->second;
        }
        glUniform4f(u.Location, c.r, c.g, c.b, c.a);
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
          const std::string* path = nullptr;
          if (o && o->Textures.count(u.Name)) {
            path = &o->Textures.at(u.Name);
          } else if (m->Textures.count(u.Name)) {
            path = &m->Textures.at(u.Name);
          }
          if (path) {
            TextureRef t = _textures.Find(*path);
            if (t && t->Drawable()) name = Upload(t.get());
          }
        }
        glBindTexture(GL_TEXTURE_2D, name ? name : _white);
        break;
      }
      case GlShader::Kind::Other:
        break;
    }
  }
  glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::Render(const DrawList& list, const Camera& camera, const Materials& materials) {
  auto& graveyard = _textures.Graveyard();
  for (unsigned name : graveyard) {
    glDeleteTextures(1, &name);
    _uploaded.erase(name);
  }
  graveyard.clear();

  _drawCalls = 0;
  glViewport(0, 0, _width, _height);
  glDisable(GL_SCISSOR_TEST);
  // the whole window: the design area is fitted inside it, and the scene's backdrops run on past
  // it to the window's edges over the camera's background
  const Color& bg = camera.Background;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (list.Vertices.empty()) return;

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  size_t bytes = list.Vertices.size() * sizeof(DrawVertex);
  if (bytes > _vboBytes) {
    _vboBytes = std::max(bytes, _vboBytes * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vboBytes), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.Vertices.data());

  const float ppu = camera.PixelsPerUnit();
  // world units to clip space; the camera's position is the window's centre
  float sx = 2 * ppu / static_cast<float>(_width), sy = 2 * ppu / static_cast<float>(_height);
  const GlShader* current = nullptr;
  for (const DrawBatch& b : list.Batches) {
    if (b.VertexCount == 0 || !b.Mat) continue;
    const GlShader* shader = Shader(b.Mat->Shader);
    if (!shader) continue;
    if (b.MainTexture && !Upload(b.MainTexture)) continue;
    if (shader != current) {
      glUseProgram(shader->Program());
      glUniform4f(shader->ViewLocation(), sx, sy, -camera.Position.x * sx, -camera.Position.y * sy);
      current = shader;
    }
    ApplyUniforms(*shader, b, materials);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.FirstVertex),
                 static_cast<GLsizei>(b.VertexCount));
    ++_drawCalls;
  }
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
