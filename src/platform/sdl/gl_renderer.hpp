#pragma once
// Draws a frame's draw list with OpenGL: one draw call per batch over the whole window (the
// design area fitted inside it), premultiplied alpha. Textures are uploaded before the frame that
// first draws them (GameView), or else when drawn.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/sdl/gl_shader.hpp"
#include "runtime/render/render_backend.hpp"

namespace cj {

class Assets;
class Log;
class Textures;
struct Texture;

class GlRenderer : public RenderBackend {
 public:
  // Shaders come from the data folder's shaders/; failures are logged and what uses them is
  // skipped.
  GlRenderer(bool gles, const Assets& assets, Textures& textures, Log& log);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void SetViewport(int drawableW, int drawableH) {
    _width = drawableW;
    _height = drawableH;
  }
  void Render(const DrawList& list, const Camera& camera, const Materials& materials) override;
  Image ReadPixels() override;
  int DrawCalls() const override { return _drawCalls; }
  // Compiles those of `names` (the shaders of the materials loaded) not built yet, before the
  // first frame that may draw with them, so that no frame of play compiles one. Shaders no
  // material names are never built: each costs llvmpipe about half a MiB for the run.
  void BuildShaders(const std::set<std::string>& names);
  // Gives the GPU a texture's waiting pixels (and drops them from the CPU); its GL name, or 0.
  unsigned Upload(const Texture* texture);
  // How many textures were uploaded since the renderer was made.
  int UploadCount() const { return _uploadCount; }
  // How many shaders are built (GL programs linked).
  size_t ShaderCount() const { return _shaders.size(); }

 private:
  const GlShader* Shader(const std::string& name);
  void ApplyUniforms(const GlShader& shader, const struct DrawBatch& batch,
                     const Materials& materials);

  bool _gles;
  const Assets& _assets;
  Textures& _textures;
  Log& _log;
  int _width = 1, _height = 1;
  unsigned _vao = 0, _vbo = 0, _white = 0;
  size_t _vboBytes = 0;
  int _drawCalls = 0;
  int _uploadCount = 0;
  size_t _shaderNamesSeen = 0;  // how many of BuildShaders' names were looked at
  std::map<std::string, std::unique_ptr<GlShader>> _shaders;
  std::map<std::string, bool> _failed;          // shaders that could not be built, logged once
  std::unordered_map<unsigned, int> _uploaded;  // texture name -> version uploaded
};

}  // namespace cj
