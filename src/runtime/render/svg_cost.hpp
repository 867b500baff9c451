// SPDX-License-Identifier: MIT
#pragma once
// How long an SVG document would hold the rasteriser, read from its text before it is given to
// it. The rasteriser fills shape by shape: each shape passes over every row of the picture, then
// over its own pixels; each edge of its outline is visited on every row it spans, and every
// point of a stroke's joins, caps and dashes is made first. So the cost is counted, at the
// largest size a picture is rasterised at (kRasterEdge on its long side), as
//   per fill and per stroke:   a sixty-fourth of the picture, and the part of it the shape covers
//   per edge:                  the rows it spans, twenty times over
//   per stroke point:          two pixels; per dash a hundred
// and given in pictures: 1 is the time it takes to fill the whole picture once. Every figure is
// an upper bound (a curve counts its control points, a shape the box round it, stroked or not,
// a tag not read as a shape the whole picture), so the true cost is lower.
#include <string>

namespace cj {

class SvgCost {
 public:
  // the long side, in pixels, a picture is rasterised at when it is shown largest
  static constexpr double kRasterEdge = 2048;

  // The cost of rasterising `svg`, in pictures (see above); a document without a size counts as
  // kRasterEdge on each side.
  static double Of(const std::string& svg);
};

}  // namespace cj
