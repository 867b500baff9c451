// SPDX-License-Identifier: MIT
// The floor under the game's peak memory on a GL driver that compiles shaders on the CPU
// (llvmpipe): the bare window (bench/bare_window.cpp) that also builds the game's sprite shader,
// draws one textured, blended quad a frame with it, and keeps a number of MiB of RGBA8 textures
// (the game's pictures: GameCuckoo's are 11 MiB).
// Usage: textured-window [seconds] [MiB of textures]
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "paced_window.hpp"

namespace {
// assets/shaders/sprite.vert and sprite.frag
const char* kVertex =
    "#version 330 core\n"
    "uniform vec4 u_view; in vec2 a_position; in vec2 a_uv; in vec4 a_color;\n"
    "out vec2 v_uv; out vec4 v_color;\n"
    "void main() { v_uv = a_uv; v_color = a_color;\n"
    "  gl_Position = vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0); }\n";
const char* kFragment =
    "#version 330 core\n"
    "uniform sampler2D _MainTex; in vec2 v_uv; in vec4 v_color; out vec4 fragColor;\n"
    "void main() { fragColor = texture(_MainTex, v_uv) * vec4(v_color.rgb * v_color.a, "
    "v_color.a); }\n";

GLuint Compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

GLuint Texture(int w, int h) {
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 128);
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}
}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  const int mib = argc > 2 ? std::atoi(argv[2]) : 0;
  PacedWindow window;
  if (!window.Open("textured-window", 1280, 720)) return 1;

  GLuint vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_uv");
  glBindAttribLocation(program, 2, "a_color");
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLuint vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  const float quad[] = {-1, -1, 0, 1, 1, -1, 1, 1, 1,  1, 1, 0,
                        -1, -1, 0, 1, 1, 1,  1, 0, -1, 1, 0, 0};
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
  glVertexAttrib4f(2, 1, 1, 1, 1);
  GLuint sprite = Texture(200, 100);
  std::vector<GLuint> kept;
  for (int i = 0; i < mib * 4; ++i) kept.push_back(Texture(512, 128));  // a quarter MiB each

  window.Run(seconds, [&] {
    glClearColor(0.3f, 0.6f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "u_view"), 0.5f, 0.5f, 0, 0);
    glBindTexture(GL_TEXTURE_2D, sprite);
    glDrawArrays(GL_TRIANGLES, 0, 6);
  });
  glDeleteTextures(static_cast<GLsizei>(kept.size()), kept.data());
  return 0;
}
