// SPDX-License-Identifier: MIT
#include "runtime/render/svg_tags.hpp"

namespace cj {

namespace {
// The attributes of the tag whose name ends at `i`, up to its '>'; `i` is left on it.
std::vector<SvgAttribute> Attributes(const std::string& svg, size_t& i) {
  std::vector<SvgAttribute> out;
  while (i < svg.size() && svg[i] != '>') {
    if (SvgIsSpace(svg[i]) || svg[i] == '/') {
      ++i;
      continue;
    }
    size_t nameStart = i;
    while (i < svg.size() && svg[i] != '=' && svg[i] != '>' && !SvgIsSpace(svg[i])) ++i;
    SvgAttribute a{svg.substr(nameStart, i - nameStart), ""};
    while (i < svg.size() && SvgIsSpace(svg[i])) ++i;
    if (i < svg.size() && svg[i] == '=') {
      ++i;
      while (i < svg.size() && SvgIsSpace(svg[i])) ++i;
      if (i < svg.size() && (svg[i] == '"' || svg[i] == '\'')) {
        char quote = svg[i++];
        size_t close = svg.find(quote, i);
        if (close == std::string::npos) close = svg.size();
        a.Value = svg.substr(i, close - i);
        i = close + 1;
      }
    }
    out.push_back(std::move(a));
  }
  return out;
}
}  // namespace

void SvgTags::Each(const std::string& svg, const std::function<bool(const SvgTag&)>& fn) {
  for (size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    if (at + 1 >= svg.size()) return;
    SvgTag tag;
    if (svg[at + 1] == '/') {
      tag.Closes = true;
      if (!fn(tag)) return;
      continue;
    }
    if (!SvgIsLetter(svg[at + 1])) continue;  // a comment, a declaration
    size_t i = at + 1;
    while (i < svg.size() && !SvgIsSpace(svg[i]) && svg[i] != '>' && svg[i] != '/') ++i;
    tag.Name = std::string_view(svg).substr(at + 1, i - at - 1);
    tag.Attributes = Attributes(svg, i);
    tag.SelfClosed = i > 0 && i - 1 < svg.size() && svg[i - 1] == '/';
    if (!fn(tag)) return;
    at = i;
  }
}

}  // namespace cj
