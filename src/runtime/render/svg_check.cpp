// SPDX-License-Identifier: MIT
#include "runtime/render/svg_check.hpp"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "runtime/render/svg_cost.hpp"
#include "runtime/render/svg_tags.hpp"

namespace cj {

namespace {

// Walks the numbers of one attribute's value: "#rrggbb" colours and names are passed over,
// except the words that read as numbers that are not (nan, inf, infinity). Calls fn(value) for
// each; stops and returns false when fn does.
template <class Fn>
bool EachNumber(const std::string& value, Fn&& fn) {
  const char* p = value.c_str();
  const char* end = p + value.size();
  while (p < end) {
    if (*p == '#') {  // a colour, or a reference to an element by id
      while (p < end && !SvgIsSpace(*p) && *p != ';' && *p != ')') ++p;
    } else if (SvgIsDigit(*p) || *p == '.' ||
               ((*p == '-' || *p == '+') && p + 1 < end && (SvgIsDigit(p[1]) || p[1] == '.'))) {
      char* after = nullptr;
      double v = std::strtod(p, &after);
      if (after == p) {
        ++p;
        continue;
      }
      if (!fn(v)) return false;
      p = after;
    } else if (SvgIsLetter(*p)) {
      const char* word = p;
      while (p < end && (SvgIsLetter(*p) || *p == '_')) ++p;
      std::string w(word, p);
      for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if ((w == "nan" || w == "inf" || w == "infinity") && !fn(std::nan(""))) return false;
    } else {
      ++p;
    }
  }
  return true;
}

}  // namespace

std::string SvgCheck::Problem(const std::string& svg) {
  int elements = 0;
  long long pathNumbers = 0;
  bool root = true;
  std::string problem;
  SvgTags::Each(svg, [&](const SvgTag& tag) {
    if (tag.Closes) return true;
    if (tag.Name == "svg" && elements > 0) {
      problem = "an <svg> inside the picture";  // the rasteriser would take its size for all
      return false;
    }
    if (++elements > kMaxElements) {
      problem = fmt::format("more than {} elements", kMaxElements);
      return false;
    }
    for (const SvgAttribute& a : tag.Attributes) {
      if (a.Name == "id" || a.Name == "class" || a.Name.find("href") != std::string::npos ||
          a.Name.rfind("xmlns", 0) == 0)
        continue;  // names, not numbers
      const bool path = a.Name == "d" || a.Name == "points";
      const bool size = root && (a.Name == "width" || a.Name == "height" || a.Name == "viewBox");
      EachNumber(a.Value, [&](double v) {
        if (!std::isfinite(v) || std::fabs(v) > kMaxNumber) {
          problem =
              fmt::format("{}=\"{:.40}\" holds a number beyond {}", a.Name, a.Value, kMaxNumber);
        } else if (size && std::fabs(v) > kMaxSize) {
          problem =
              fmt::format("{}=\"{:.40}\" is larger than {} pixels", a.Name, a.Value, kMaxSize);
        } else if (path && ++pathNumbers > 2LL * kMaxPathPoints) {
          problem = fmt::format("more than {} path points", kMaxPathPoints);
        }
        return problem.empty();
      });
      if (!problem.empty()) return false;
    }
    root = false;
    return true;
  });
  if (!problem.empty()) return problem;
  // within every cap, a picture can still ask the rasteriser for minutes: thousands of shapes
  // each as large as the picture
  if (const double cost = SvgCost::Of(svg); !(cost <= kMaxCost))
    return fmt::format(
        "drawing it would take as long as filling a {0}x{0} picture {1:.0f} times (at most {2})",
        SvgCost::kRasterEdge, cost, kMaxCost);
  return "";
}

}  // namespace cj
