// SPDX-License-Identifier: MIT
// What an SVG must be before the rasteriser sees it: each kind of damage the fuzzing found, and
// every picture of the game's own art passing.
#include "runtime/render/svg_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/render/textures.hpp"

namespace cj {
namespace {

namespace fs = std::filesystem;

std::string Repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

const std::string kOpen = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)";

TEST(SvgCheckTest, RefusesWhatCrashedOrHeldTheRasteriser) {
  struct Case {
    std::string svg;
    const char* problem;  // "" when it passes
  } cases[] = {
      {kOpen + R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1e999%"/></svg>)",
       "y2=\"1e999%\" holds a number beyond 100000"},
      {R"(<svg width="100" height="NaN"></svg>)", "height=\"NaN\" holds a number beyond 100000"},
      {R"(<svg width="inf" height="5"></svg>)", "width=\"inf\" holds a number beyond 100000"},
      {R"(<svg width="40000" height="5"></svg>)", "width=\"40000\" is larger than 16384 pixels"},
      {R"(<svg viewBox="0 0 99999 5"></svg>)",
       "viewBox=\"0 0 99999 5\" is larger than 16384 pixels"},
      {kOpen + R"(<rect width="1e30" height="2"/></svg>)",
       "width=\"1e30\" holds a number beyond 100000"},
      {kOpen + R"(<path d="M0 0)" + Repeated("L1 2", 100000) + R"("/></svg>)",
       "more than 8000 path points"},
      {kOpen + Repeated(R"(<rect width="1" height="1"/>)", 20000) + "</svg>",
       "more than 4000 elements"},
      {kOpen + R"(<circle r="-nan"/></svg>)", "r=\"-nan\" holds a number beyond 100000"},
      // colours, references and names are not numbers; a picture at the caps passes
      {kOpen +
           R"svg(<rect id="inf" fill="#1e999f" style="fill:url(#inf)" width="2" height="2"/>)svg" +
           R"(<path d="M0 0)" + Repeated("L1 2", 7999) + R"("/></svg>)",
       ""},
      {kOpen + Repeated(R"(<g/>)", 3999) + "</svg>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.svg.substr(0, 120));
    EXPECT_EQ(SvgCheck::Problem(c.svg), c.problem);
  }
  // the size reader is guarded on its own: NaN and inf are not sizes
  EXPECT_FALSE(Textures::SvgSize(R"(<svg width="100" height="NaN">)"));
  EXPECT_FALSE(Textures::SvgSize(R"(<svg width="inf" height="3">)"));
  EXPECT_FALSE(Textures::SvgSize(R"(<svg viewBox="0 0 inf 3">)"));
}

TEST(SvgCheckTest, EveryPictureOfTheGamePasses) {
  int pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(CJ_SOURCE_DIR) / "assets")) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(SvgCheck::Problem(text.str()), "") << entry.path();
    ++pictures;
  }
  EXPECT_GT(pictures, 100);
}

}  // namespace
}  // namespace cj
