// SPDX-License-Identifier: MIT
#pragma once
// Which stage a shader file's text is written for, read before the text goes to the driver: a
// fragment file that holds a vertex shader (or the other way round) has been seen to corrupt a
// driver's heap rather than fail its compile.
#include <string>

namespace cj {

enum class ShaderStage { Vertex, Fragment };

// "" when `source` may be a shader of `stage`; else why not ("it is a vertex shader: it writes
// gl_Position"). Comments are not read.
std::string ShaderStageProblem(const std::string& source, ShaderStage stage);

}  // namespace cj
