// SPDX-License-Identifier: MIT
#include "platform/sdl/gl_shader.hpp"

#include "platform/sdl/gl_api.hpp"

namespace cj {

std::string GlShader::Preamble(bool gles) {
  return gles ? "#version 300 es\nprecision highp float;\nprecision mediump int;\n#define CJ_GLES "
                "1\n#line 1\n"
              : "#version 330 core\n#define CJ_GLES 0\n#line 1\n";
}

namespace {
// Returns 0 on failure, with the driver's log (cut to 2047 characters) in `error`.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
  GLuint s = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

bool GlShader::Build(const std::string& vertexSource, const std::string& fragmentSource, bool gles,
                     std::string& error) {
  std::string pre = Preamble(gles);
  GLuint vs = Compile(GL_VERTEX_SHADER, pre + vertexSource, error);
  if (!vs) {
    error = "vertex shader: " + error;
    return false;
  }
  GLuint fs = Compile(GL_FRAGMENT_SHADER, pre + fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    error = "fragment shader: " + error;
    return false;
  }
  _program = glCreateProgram();
  glAttachShader(_program, vs);
  glAttachShader(_program, fs);
  // Slots bound by name take effect only at linking; ImGuiGlRenderer's vertex layout relies on
  // these numbers.
  glBindAttribLocation(_program, 0, "a_position");
  glBindAttribLocation(_program, 1, "a_uv");
  glBindAttribLocation(_program, 2, "a_color");
  glLinkProgram(_program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(_program, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    // The program stays in _program for the destructor to delete, so a nonzero Program() does not
    // prove success.
    return false;
  }
  _view = glGetUniformLocation(_program, "u_view");
  GLint count = 0;
  glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
  // glUniform1i below writes to the program in use.
  glUseProgram(_program);
  // Samplers other than _MainTex get units 1, 2 and so on, in the driver's order.
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[256] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(_program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
    std::string n = name;
    if (n == "u_view") continue;
    Uniform u{n, Kind::Other, glGetUniformLocation(_program, name), -1};
    if (type == GL_FLOAT) u.Type = Kind::Float;
    if (type == GL_FLOAT_VEC4) u.Type = Kind::Vec4;
    if (type == GL_SAMPLER_2D) {
      u.Type = Kind::Sampler;
      // the sprite's picture always sits on unit 0
      u.Unit = n == "_MainTex" ? 0 : ++unit;
      glUniform1i(u.Location, u.Unit);
    }
    _uniforms.push_back(u);
  }
  return true;
}

GlShader::~GlShader() {
  if (_program) glDeleteProgram(_program);
}

}  // namespace cj
