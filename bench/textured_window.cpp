// The floor under the game's peak memory on a GL driver that compiles shaders on the CPU
// (llvmpipe): the bare window (bench/bare_window.cpp) that also builds the game's sprite shader,
// draws one textured, blended quad a frame with it, and keeps a number of MiB of RGBA8 textures
// (the game's pictures: GameCuckoo's are 11 MiB).
// Usage: textured-window [seconds] [MiB of textures]
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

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
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "textured-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window =
      SDL_CreateWindow("textured-window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "textured-window: %s\n", SDL_GetError());
    return 1;
  }
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);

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

  SDL_DisplayMode mode;
  int hz = SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 period = static_cast<Uint64>(frequency / (hz >= 30 && hz <= 500 ? hz : 60));
  const Uint64 end = SDL_GetPerformanceCounter() + static_cast<Uint64>(seconds * frequency);
  Uint64 next = 0;
  for (bool running = true; running && SDL_GetPerformanceCounter() < end;) {
    for (SDL_Event e; SDL_PollEvent(&e);) running = running && e.type != SDL_QUIT;
    glClearColor(0.3f, 0.6f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "u_view"), 0.5f, 0.5f, 0, 0);
    glBindTexture(GL_TEXTURE_2D, sprite);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    SDL_GL_SwapWindow(window);
    Uint64 now = SDL_GetPerformanceCounter();
    if (now < next) {
      SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
      next += period;
    } else {
      next = now + period;
    }
  }
  glDeleteTextures(static_cast<GLsizei>(kept.size()), kept.data());
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
