// SPDX-License-Identifier: MIT
#include "runtime/render/svg_shape.hpp"

#include <cctype>
#include <cstring>
#include <vector>

namespace cj {

namespace {
bool Space(char c) {
  // The cast matters: isspace is undefined for negative values, and bytes of UTF-8 text are
  // negative where char is signed.
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

struct Tag {
  std::string name;
  std::string text;  // from '<' to '>'
};

// The opening tags of the document in order, comments and closing tags left out; empty when a
// tag is not closed.
std::vector<Tag> OpeningTags(const std::string& svg) {
  std::vector<Tag> tags;
  for (size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    if (svg.compare(at, 4, "<!--") == 0) {
      at = svg.find("-->", at);
      if (at == std::string::npos) return {};
      continue;
    }
    size_t end = svg.find('>', at);
    if (end == std::string::npos) return {};
    // Closing tags and "<?xml ...?>" are passed over. A "<!DOCTYPE" is kept as a tag, so a
    // document that starts with one is not taken for an even backdrop.
    if (at + 1 < svg.size() && (svg[at + 1] == '/' || svg[at + 1] == '?')) continue;
    size_t nameEnd = at + 1;
    while (nameEnd < end && !Space(svg[nameEnd]) && svg[nameEnd] != '/') ++nameEnd;
    tags.push_back({svg.substr(at + 1, nameEnd - at - 1), svg.substr(at, end - at + 1)});
    at = end;
  }
  return tags;
}

// "0", "0px", "0%" and an absent value all mean the origin; "100%" or the document's own size
// its whole extent.
bool AtOrigin(const std::string& v) {
  return v.empty() || v == "0" || v == "0px" || v == "0%";
}
bool WholeExtent(const std::string& v, const std::string& documentExtent) {
  // Compared as text, not as numbers: with a document width of "800", a rectangle of "800" or
  // "100%" matches, but "800px" or "800.0" does not.
  return v == "100%" || (!v.empty() && v == documentExtent);
}
}  // namespace

std::string SvgShape::Narrowed(const std::string& svg, int columns) {
  size_t start = svg.find("<svg"), end = svg.find('>', start);
  if (start == std::string::npos || end == std::string::npos) return svg;
  const std::string root = svg.substr(start, end - start + 1);
  const std::string width = Attribute(root, "width"), height = Attribute(root, "height");
  std::string box = Attribute(root, "viewBox");
  // The old size becomes the coordinate system, so the shapes inside need no change. With width
  // 800, height 600 and 4 columns, the new root is 4 by 600 with viewBox "0 0 800 600", and
  // preserveAspectRatio "none" squeezes the 800 units into 4 pixels.
  if (box.empty()) box = "0 0 " + width + " " + height;
  std::string narrowed = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                         std::to_string(columns) + "\" height=\"" + height + "\" viewBox=\"" + box +
                         "\" preserveAspectRatio=\"none\">";
  return svg.substr(0, start) + narrowed + svg.substr(end + 1);
}

std::string SvgShape::Attribute(const std::string& tag, const char* name) {
  const size_t length = std::strlen(name);
  for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    // Whitespace before the name keeps "x" from matching inside "rx", and the '=' required after
    // it keeps "x" from matching "x1".
    if (at == 0 || !Space(tag[at - 1])) continue;
    size_t i = at + length;
    while (i < tag.size() && Space(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && Space(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    size_t start = i + 1, end = tag.find(tag[i], start);
    if (end != std::string::npos) return tag.substr(start, end - start);
  }
  // An absent attribute and an empty one look the same to callers.
  return std::string();
}

bool SvgShape::SameInEveryColumn(const std::string& svg) {
  std::vector<Tag> tags = OpeningTags(svg);
  if (tags.empty() || tags.front().name != "svg") return false;
  const std::string& root = tags.front().text;
  // the rectangle must cover the area the document shows: its width and height, or its viewBox
  std::string width = Attribute(root, "width"), height = Attribute(root, "height");
  if (width.empty() || height.empty()) return false;
  std::string box = Attribute(root, "viewBox");
  // A viewBox with an offset or another scale would make the rectangle's "whole extent" mean
  // something else, so only the plain one passes.
  if (!box.empty() && box != "0 0 " + width + " " + height) return false;
  int rects = 0, gradients = 0;
  for (size_t i = 1; i < tags.size(); ++i) {
    const Tag& t = tags[i];
    if (t.name == "defs" || t.name == "stop") continue;
    if (t.name == "linearGradient") {
      std::string x1 = Attribute(t.text, "x1"), x2 = Attribute(t.text, "x2");
      // without x1 and x2 a gradient runs left to right
      if (x1.empty() || x1 != x2 || !Attribute(t.text, "gradientTransform").empty()) return false;
      ++gradients;
      continue;
    }
    if (t.name != "rect") return false;
    if (!AtOrigin(Attribute(t.text, "x")) || !AtOrigin(Attribute(t.text, "y")) ||
        !WholeExtent(Attribute(t.text, "width"), width) ||
        !WholeExtent(Attribute(t.text, "height"), height))
      return false;
    for (const char* changesAlongX :
         {"stroke", "rx", "ry", "transform", "filter", "mask", "clip-path", "style"})
      if (!Attribute(t.text, changesAlongX).empty()) return false;
    ++rects;
  }
  // No gradient means a plain fill. A second rectangle could cover part of the first, so exactly
  // one is allowed.
  return rects == 1 && gradients <= 1;
}

}  // namespace cj
