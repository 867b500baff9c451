// SPDX-License-Identifier: MIT
#pragma once
// What the text of an SVG document says about its picture without rasterising it: attributes of
// its tags, and whether it is the same in every column (a backdrop that is one rectangle filled
// with a top-to-bottom gradient), which a few pixels of width stretched show exactly.
#include <string>

namespace cj {

class SvgShape {
 public:
  // The value of attribute `name` in a tag's text ("<rect x='0' ..."), or "" when it has none.
  static std::string Attribute(const std::string& tag, const char* name);
  // True when the document draws exactly one rectangle over its whole area, without stroke or
  // rounded corners, filled with a colour or a linear gradient whose x1 equals its x2; comments,
  // <defs> and the gradient's stops aside, nothing else.
  static bool SameInEveryColumn(const std::string& svg);
  // Such a document made `columns` wide and stretched to it (the rasteriser keeps a document's
  // proportions), at its own height: its picture is its columns, each as they were.
  static std::string Narrowed(const std::string& svg, int columns);
};

}  // namespace cj
