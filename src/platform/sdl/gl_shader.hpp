// SPDX-License-Identifier: MIT
#pragma once
// One shader program of assets/shaders: <name>.frag with <name>.vert (or the sprite vertex
// shader), both written without a #version line; the preamble for GL 3.3 core or GLES 3.0 is put
// in front when they are compiled. Its uniforms are looked up once, by name and type.
#include <string>
#include <vector>

namespace cj {

class GlShader {
 public:
  enum class Kind { Float, Vec4, Sampler, Other };
  struct Uniform {
    std::string Name;
    Kind Type;
    int Location;
    int Unit;  // texture unit of a sampler
  };

  // Compiles and links; on failure returns false with the reason in `error`.
  bool Build(const std::string& vertexSource, const std::string& fragmentSource, bool gles,
             std::string& error);
  ~GlShader();
  GlShader() = default;
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  unsigned Program() const { return _program; }
  const std::vector<Uniform>& Uniforms() const { return _uniforms; }
  // The location of the view transform (world units to clip space).
  int ViewLocation() const { return _view; }

  static std::string Preamble(bool gles);

 private:
  unsigned _program = 0;
  int _view = -1;
  std::vector<Uniform> _uniforms;
};

}  // namespace cj
