// SPDX-License-Identifier: MIT
#pragma once
// What an SVG document must be before it reaches the rasteriser, which trusts its input: a
// number that is not finite or is beyond any picture's reach has crashed it, and a document of
// tens of thousands of elements or path points holds it for seconds, and so do a few hundred
// shapes each as large as the picture (SvgCost). The caps stand well above the game's own art
// (its largest: 213 elements, 456 path points, numbers up to 2340, 2300 px wide, measured over
// assets/art by scripts/measure_svg.py; a cost of 6.7, printed by svg_check_test).
#include <string>

namespace cj {

class SvgCheck {
 public:
  static constexpr int kMaxElements = 4000;
  static constexpr int kMaxPathPoints = 8000;  // coordinate pairs of every d and points
  static constexpr double kMaxNumber = 1e5;    // any number of any attribute
  static constexpr double kMaxSize = 16384;    // the document's width and height, pixels
  // what drawing it may cost (SvgCost): as long as filling the largest picture this many times
  static constexpr double kMaxCost = 32;

  // "" when the rasteriser may be given `svg`; else what is wrong with it, for the error line.
  static std::string Problem(const std::string& svg);
};

}  // namespace cj
