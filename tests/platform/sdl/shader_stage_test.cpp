// SPDX-License-Identifier: MIT
// A shader file's stage, read before the driver sees its text: a fragment file holding a vertex
// shader corrupted a driver's heap instead of failing its compile.
#include "platform/sdl/shader_stage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace cj {
namespace {

TEST(ShaderStageTest, AFileOfTheOtherStageIsRefusedBeforeTheDriver) {
  struct Case {
    const char* source;
    ShaderStage stage;
    const char* problem;
  } cases[] = {
      {"in vec2 a_position;\nvoid main() { gl_Position = vec4(a_position, 0, 1); }",
       ShaderStage::Fragment, "it is a vertex shader: it uses gl_Position"},
      {"void main() { gl_PointSize = 2.0; }", ShaderStage::Fragment,
       "it is a vertex shader: it uses gl_PointSize"},
      {"out vec4 o;\nvoid main() { if (gl_FragCoord.x > 1.0) discard; o = vec4(1); }",
       ShaderStage::Vertex, "it is a fragment shader: it uses gl_FragCoord"},
      {"void main() { discard; }", ShaderStage::Vertex, "it is a fragment shader: it uses discard"},
      // words in comments, and longer names that hold them, are not uses
      {"// gl_Position is the vertex stage's\n/* gl_Position */ uniform float my_gl_Position2;\n"
       "out vec4 o; void main() { o = vec4(my_gl_Position2); }",
       ShaderStage::Fragment, ""},
      {"uniform float discarded;\nvoid main() { gl_Position = vec4(discarded); }",
       ShaderStage::Vertex, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(ShaderStageProblem(c.source, c.stage), c.problem);
  }
}

TEST(ShaderStageTest, EveryShaderOfTheGamePassesForItsStage) {
  int shaders = 0;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(CJ_SOURCE_DIR) / "assets/shaders")) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const ShaderStage stage =
        entry.path().extension() == ".vert" ? ShaderStage::Vertex : ShaderStage::Fragment;
    EXPECT_EQ(ShaderStageProblem(text.str(), stage), "") << entry.path();
    ++shaders;
  }
  EXPECT_GE(shaders, 6);
}

}  // namespace
}  // namespace cj
