// SPDX-License-Identifier: MIT
// What an SVG must be before the rasteriser sees it: each kind of damage the fuzzing found, and
// every picture of the game's own art passing.
#include "runtime/render/svg_check.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/render/svg_cost.hpp"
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

// Pictures within every cap that would still hold the rasteriser for seconds at the largest
// size: shapes each as large as the picture (by their size, a transform on them or on their
// group), curves drawn towards points far outside, a long line of tiny dashes. Fewer of the
// same pass.
TEST(SvgCheckTest, RefusesWhatWouldHoldTheRasteriserForSeconds) {
  const std::string open =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="2048" height="2048" viewBox="0 0 2048 2048">)";
  std::string curves;
  for (int i = 0; i < 2600; ++i)
    curves += fmt::format("C{} {} 100000 -100000 {} {} ", i * 37 % 2048, i * 91 % 2048,
                          i * 53 % 2048, i * 17 % 2048);
  struct Case {
    std::string svg;
    bool refused;
  } cases[] = {
      {open + Repeated(R"(<rect width="2048" height="2048" fill="#f00"/>)", 300) + "</svg>", true},
      {open + Repeated(R"(<rect width="2048" height="2048" fill="#f00"/>)", 20) + "</svg>", false},
      {open + Repeated(R"svg(<rect width="3" height="3" transform="scale(1000)"/>)svg", 300) +
           "</svg>",
       true},
      {open + R"svg(<g transform="translate(-10) scale(1000)">)svg" +
           Repeated(R"(<circle cx="1" cy="1" r="1"/>)", 300) + "</g></svg>",
       true},
      {open + Repeated(R"(<circle cx="1" cy="1" r="1"/>)", 300) + "</svg>", false},
      {open + R"(<path fill="#0f0" d="M0 0 )" + curves + R"("/></svg>)", true},
      {open +
           R"(<path d="M0 0 L2048 2048 L0 2048 L2048 0" stroke="#000" stroke-dasharray="0.001"/>)" +
           "</svg>",
       true},
      {open + R"(<path d="M0 0 L2048 2048" stroke="#000" stroke-dasharray="10 18"/></svg>)", false},
      // numbers after a close, without a command: the reading stops there (it once went round
      // and round, found by the svg fuzz target)
      {open + R"(<path d="M0 0 L5 5 Z 1 2 3"/></svg>)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.svg.substr(0, 160));
    const std::string problem = SvgCheck::Problem(c.svg);
    if (c.refused)
      EXPECT_EQ(problem.rfind("drawing it would take as long as filling a 2048x2048 picture", 0),
                0u)
          << problem;
    else
      EXPECT_EQ(problem, "");
  }
}

// Every picture of the game passes, and costs far less to draw than the cap: the largest cost
// is printed ("the dearest picture"), the figure the cap stands above.
TEST(SvgCheckTest, EveryPictureOfTheGamePassesFarInsideTheCost) {
  int pictures = 0;
  double dearest = 0;
  std::string dearestFile;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(CJ_SOURCE_DIR) / "assets")) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(SvgCheck::Problem(text.str()), "") << entry.path();
    const double cost = SvgCost::Of(text.str());
    if (cost > dearest) dearest = cost, dearestFile = entry.path().string();
    ++pictures;
  }
  EXPECT_GT(pictures, 100);
  std::printf("the dearest picture: %s, %.2f (the cap: %g)\n", dearestFile.c_str(), dearest,
              SvgCheck::kMaxCost);
  EXPECT_LT(dearest, SvgCheck::kMaxCost / 4);
}

}  // namespace
}  // namespace cj
