// SPDX-License-Identifier: MIT
#include "platform/sdl/shader_stage.hpp"

#include <cctype>
#include <initializer_list>

namespace cj {

namespace {
// The text without its comments.
std::string Code(const std::string& source) {
  std::string code;
  code.reserve(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    if (source.compare(i, 2, "//") == 0) {
      i = source.find('\n', i);
      if (i == std::string::npos) break;
      code += '\n';
    } else if (source.compare(i, 2, "/*") == 0) {
      i = source.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
      code += ' ';
    } else {
      code += source[i];
    }
  }
  return code;
}

bool IsNamePart(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether `name` stands in `code` as a whole word.
bool HasWord(const std::string& code, const char* name) {
  const std::string word = name;
  for (size_t at = code.find(word); at != std::string::npos; at = code.find(word, at + 1)) {
    bool startsWord = at == 0 || !IsNamePart(code[at - 1]);
    bool endsWord = at + word.size() >= code.size() || !IsNamePart(code[at + word.size()]);
    if (startsWord && endsWord) return true;
  }
  return false;
}
}  // namespace

std::string ShaderStageProblem(const std::string& source, ShaderStage stage) {
  const std::string code = Code(source);
  if (stage == ShaderStage::Fragment) {
    for (const char* word : {"gl_Position", "gl_PointSize", "gl_VertexID", "gl_InstanceID"})
      if (HasWord(code, word)) return std::string("it is a vertex shader: it uses ") + word;
  } else {
    for (const char* word : {"gl_FragCoord", "gl_FragColor", "gl_FragDepth", "gl_FrontFacing",
                             "gl_PointCoord", "discard"})
      if (HasWord(code, word)) return std::string("it is a fragment shader: it uses ") + word;
  }
  return "";
}

}  // namespace cj
