// SPDX-License-Identifier: MIT
// Which pictures are the same in every column (and so are rasterised a few pixels wide).
#include "runtime/render/svg_shape.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace cj {
namespace {

// Wraps a body in a whole SVG, by default 160 x 90 pixels showing an equally large viewBox. The
// XML comment and line breaks it adds draw nothing, so they must not change the answer for any
// case built here.
std::string Doc(const std::string& body,
                const std::string& root = R"x(width="160" height="90" viewBox="0 0 160 90")x") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + root + ">\n  <!-- a backdrop -->\n" + body +
         "\n</svg>\n";
}

// The gradient g starts and ends at x = 0%, so its colour depends on the height alone. A case
// without this string has to bring its own g or a plain fill.
const std::string kVertical =
    R"x(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#123"/><stop offset="1" stop-color="#456"/></linearGradient></defs>)x";

// Each false case departs from an accepted picture in one respect where it can, so a wrong answer
// points at the rule that was missed. The two at the end, a tag cut off and an empty string, must
// give false as well.
TEST(SvgShapeTest, OnlyAWholeRectangleWithAVerticalFillIsTheSameInEveryColumn) {
  // The x in the raw string's delimiter is needed: the text holds )" after url(#g, which would end
  // a plain R"( string there.
  const std::string rect = R"x(<rect x="0" y="0" width="160" height="90" fill="url(#g)"/>)x";
  const struct {
    std::string svg;
    bool same;
  } cases[] = {
      {Doc(kVertical + rect), true},
      {Doc(R"x(<rect width="100%" height="100%" fill="#abc"/>)x"), true},
      {Doc(kVertical + rect, R"x(width="160" height="90")x"), true},
      // a gradient that runs sideways, by its attributes or by default
      {Doc(R"x(<linearGradient id="g" x1="0%" x2="100%"/>)x" + rect), false},
      {Doc(R"x(<linearGradient id="g"/>)x" + rect), false},
      {Doc(R"x(<linearGradient id="g" x1="0" x2="0" gradientTransform="rotate(90)"/>)x" + rect),
       false},
      // a rectangle that does not cover it all, or has edges of its own
      {Doc(kVertical + R"x(<rect x="10" y="0" width="160" height="90" fill="url(#g)"/>)x"), false},
      {Doc(kVertical + R"x(<rect x="0" y="0" width="150" height="90" fill="url(#g)"/>)x"), false},
      {Doc(kVertical + R"x(<rect x="0" y="0" width="160" height="90" rx="8" fill="url(#g)"/>)x"),
       false},
      {Doc(kVertical +
           R"x(<rect x="0" y="0" width="160" height="90" fill="url(#g)" stroke="#000"/>)x"),
       false},
      // anything else drawn, a second rectangle, a viewBox that shows another area
      {Doc(kVertical + rect + R"x(<circle cx="5" cy="5" r="3"/>)x"), false},
      {Doc(kVertical + rect + rect), false},
      {Doc(kVertical + rect, R"x(width="160" height="90" viewBox="0 0 80 90")x"), false},
      {Doc(kVertical + rect, R"x(viewBox="0 0 160 90")x"), false},
      {"<svg width=\"1\" height=\"1\"><rect width=\"1\" height=\"1\"", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SvgShape::SameInEveryColumn(c.svg), c.same) << c.svg;
}

// Checks the art itself, so that an edit to a sky or tint which makes its columns differ is
// noticed. A sky that can't be opened reads as an empty string, gives false and fails the first
// loop.
TEST(SvgShapeTest, TheGamesSkiesAndTintsAreTheSameInEveryColumn) {
  auto read = [](const std::string& name) {
    std::ifstream in(std::string(CJ_SOURCE_DIR) + "/assets/art/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  for (const char* name : {"sky_day", "sky_night", "tint_dawn", "tint_dusk", "tint_night"})
    EXPECT_TRUE(SvgShape::SameInEveryColumn(read(std::string("daynight/") + name + ".svg")))
        << name;
  for (const char* name :
       {"flipcard/flap_empty_up.svg", "loading/background.svg", "daynight/hills.svg"})
    EXPECT_FALSE(SvgShape::SameInEveryColumn(read(name))) << name;
}

}  // namespace
}  // namespace cj
