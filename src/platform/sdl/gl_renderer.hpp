// SPDX-License-Identifier: MIT
#pragma once
// Draws a frame's draw list with OpenGL: one draw call per batch over the whole window (the
// design area fitted inside it), premultiplied alpha. Textures are uploaded before the frame that
// first draws them (GameView), or else when drawn.
//
// A frame redraws only the rectangles where its list differs from the last one (FrameDamage),
// over the last picture: in the window's back buffer where it keeps its pixels across swaps
// (SetBackBufferKept), or else in a framebuffer of its own that is then copied to the window. A
// frame that changes nothing draws nothing: the window keeps showing what it shows.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/gl_shader.hpp"
#include "runtime/render/frame_damage.hpp"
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

  // The window's back buffer keeps its pixels across swaps: draw over it, with no copy.
  void SetBackBufferKept(bool kept) {
    _backBufferKept = kept;
    _damage.Invalidate();
  }
  void SetViewport(int drawableW, int drawableH) {
    _width = drawableW;
    _height = drawableH;
  }
  void Render(const DrawList& list, const Camera& camera, const Materials& materials) override;
  // Whether the last Render changed the picture (and copied it to the window's back buffer).
  bool Changed() const { return !_redrawn.empty(); }
  // The rectangles the last Render redrew (none when nothing changed).
  const std::vector<PixelRect>& Redrawn() const { return _redrawn; }
  // Copies the picture to the window's back buffer (after a swap, or under an overlay).
  void Present();
  // The pixels of the window's back buffer (after Render or Present).
  Image ReadPixels() override;
  // Batches the list drew (each damaged rectangle draws them once; a still frame none).
  int DrawCalls() const override { return _drawCalls; }
  // Of the last Render: passes over the list, the share of the window's pixels redrawn, and
  // the batches its passes left out as hidden or wholly transparent.
  int Passes() const { return static_cast<int>(_redrawn.size()); }
  int BatchesLeftOut() const { return _leftOut; }
  float RedrawnShare() const { return _redrawnShare; }
  // The next Render redraws the whole picture.
  void Invalidate() { _damage.Invalidate(); }
  // Whether a pass starts at the last batch that hides all of its rectangle (a plain sprite of
  // an opaque picture: the day sky over the night sky), and leaves out wholly transparent plain
  // sprites (a tint at noon). On unless a comparison switches it off; the pixels are the same.
  void SetSkipHidden(bool skip) {
    _skipHidden = skip;
    _damage.Invalidate();
  }
  // Compiles those of `names` (the shaders of the materials loaded) not built yet, before the
  // first frame that may draw with them, so that no frame of play compiles one. Shaders no
  // material names are never built: each costs llvmpipe about half a MiB for the run.
  void BuildShaders(const std::set<std::string>& names);
  // Gives the GPU a texture's waiting pixels (and drops them from the CPU); its GL name, or 0.
  unsigned Upload(const Texture* texture);
  // How many textures were uploaded since the renderer was made.
  int UploadCount() const { return _uploadCount; }
  // Bytes of the pictures it holds as textures (RGBA8: four a texel), the white one aside.
  size_t TextureBytes() const { return _textureBytes; }
  // How many shaders are built (GL programs linked).
  size_t ShaderCount() const { return _shaders.size(); }

 private:
  // A uniform's value as a batch sets it, looked up once a frame and set once a pass.
  struct ResolvedUniform {
    int Location = -1;
    GlShader::Kind Type = GlShader::Kind::Other;
    int Unit = 0;
    float Value[4] = {0, 0, 0, 0};
    unsigned Texture = 0;
  };
  struct ResolvedBatch {
    const GlShader* Shader = nullptr;  // null: not drawn
    size_t FirstUniform = 0, UniformCount = 0;
    PixelRect Hides;           // pixels it paints wholly opaque, hiding what was drawn before
    bool Transparent = false;  // a plain sprite wholly transparent: not drawn
  };
  const GlShader* Shader(const std::string& name);
  // The batch's shader and uniforms (uploading its pictures), and a number that changes when
  // anything besides its vertices that decides its pixels does.
  uint64_t Resolve(const DrawList& list, const DrawBatch& batch, const Materials& materials,
                   const WindowMapping& view, ResolvedBatch& out);
  // Draws the batches that reach into `rect`.
  void DrawPass(const DrawList& list, const Camera& camera, const PixelRect& rect);
  // The framebuffer the picture is kept in, at the window's size; false if GL can't make one.
  bool EnsureTarget();
  // A number for the pixels a texture name holds now.
  uint64_t Stamp(unsigned name) const;

  bool _gles;
  const Assets& _assets;
  Textures& _textures;
  Log& _log;
  int _width = 1, _height = 1;
  unsigned _vao = 0, _vbo = 0, _white = 0;
  size_t _vboBytes = 0;
  int _drawCalls = 0;
  int _leftOut = 0;
  float _redrawnShare = 0;
  std::vector<PixelRect> _redrawn;
  int _uploadCount = 0;
  unsigned _fbo = 0, _colorBuffer = 0;
  int _targetW = 0, _targetH = 0;
  // no framebuffer could be made: every frame draws the window whole
  bool _targetFailed = false;
  bool _backBufferKept = false;
  bool _skipHidden = true;
  FrameDamage _damage;
  std::vector<ResolvedBatch> _resolved;
  std::vector<ResolvedUniform> _uniforms;
  std::vector<uint64_t> _states;
  size_t _shaderNamesSeen = 0;  // how many of BuildShaders' names were looked at
  std::map<std::string, std::unique_ptr<GlShader>> _shaders;
  std::map<std::string, bool> _failed;  // shaders that could not be built, logged once
  struct Uploaded {
    int Version = 0;  // the texture's version uploaded
    int Stamp = 0;    // which upload of the renderer's it was: unique, unlike names and versions
    size_t Bytes = 0;
  };
  std::unordered_map<unsigned, Uploaded> _uploaded;  // by texture name
  size_t _textureBytes = 0;
};

}  // namespace cj
