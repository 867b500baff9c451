// SPDX-License-Identifier: MIT
#pragma once
// The tags of an SVG document as its checks read them: each opening tag's name and attributes,
// in order, with the closing tags that end them; nothing of the document is interpreted here.
#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cj {

// The character classes of SVG text, whatever the sign of `char`.
inline bool SvgIsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}
inline bool SvgIsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
inline bool SvgIsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

struct SvgAttribute {
  std::string Name, Value;
};

struct SvgTag {
  std::string_view Name;  // "rect"; "" for a closing tag
  std::vector<SvgAttribute> Attributes;
  bool Closes = false;      // "</g>"
  bool SelfClosed = false;  // "<rect .../>"
};

class SvgTags {
 public:
  // Calls `fn` for every opening and closing tag of `svg` (comments, declarations and text
  // aside); stops when `fn` returns false.
  static void Each(const std::string& svg, const std::function<bool(const SvgTag&)>& fn);
};

}  // namespace cj
