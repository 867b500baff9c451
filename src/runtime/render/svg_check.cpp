// SPDX-License-Identifier: MIT
#include "runtime/render/svg_check.hpp"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace cj {

namespace {
bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Walks the numbers of one attribute's value: "#rrggbb" colours and names are passed over,
// except the words that read as numbers that are not (nan, inf, infinity). Calls fn(value) for
// each; stops and returns false when fn does.
template <class Fn>
bool EachNumber(const std::string& value, Fn&& fn) {
  const char* p = value.c_str();
  const char* end = p + value.size();
  while (p < end) {
    if (*p == '#') {  // a colour, or a reference to an element by id
      while (p < end && !std::isspace(static_cast<unsigned char>(*p)) && *p != ';' && *p != ')')
        ++p;
    } else if (IsDigit(*p) || *p == '.' ||
               ((*p == '-' || *p == '+') && p + 1 < end && (IsDigit(p[1]) || p[1] == '.'))) {
      char* after = nullptr;
      double v = std::strtod(p, &after);
      if (after == p) {
        ++p;
        continue;
      }
      if (!fn(v)) return false;
      p = after;
    } else if (IsLetter(*p)) {
      const char* word = p;
      while (p < end && (IsLetter(*p) || *p == '_')) ++p;
      std::string w(word, p);
      for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if ((w == "nan" || w == "inf" || w == "infinity") && !fn(std::nan(""))) return false;
    } else {
      ++p;
    }
  }
  return true;
}

struct Attribute {
  std::string Name, Value;
};

// The attributes of the tag that starts at `tag` ('<' then a letter), up to its '>'; `end` is
// left after it.
std::vector<Attribute> Attributes(const std::string& svg, size_t tag, size_t& end) {
  std::vector<Attribute> out;
  size_t i = tag + 1;
  while (i < svg.size() && !std::isspace(static_cast<unsigned char>(svg[i])) && svg[i] != '>' &&
         svg[i] != '/')
    ++i;
  while (i < svg.size() && svg[i] != '>') {
    if (std::isspace(static_cast<unsigned char>(svg[i])) || svg[i] == '/') {
      ++i;
      continue;
    }
    size_t nameStart = i;
    while (i < svg.size() && svg[i] != '=' && svg[i] != '>' &&
           !std::isspace(static_cast<unsigned char>(svg[i])))
      ++i;
    Attribute a{svg.substr(nameStart, i - nameStart), ""};
    while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
    if (i < svg.size() && svg[i] == '=') {
      ++i;
      while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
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
  end = i;
  return out;
}
}  // namespace

std::string SvgCheck::Problem(const std::string& svg) {
  int elements = 0;
  long long pathNumbers = 0;
  bool root = true;
  for (size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    if (at + 1 >= svg.size() || !IsLetter(svg[at + 1])) continue;  // a closing tag, a comment
    if (++elements > kMaxElements) return fmt::format("more than {} elements", kMaxElements);
    size_t end = at;
    std::string problem;
    for (const Attribute& a : Attributes(svg, at, end)) {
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
      if (!problem.empty()) return problem;
    }
    root = false;
    at = end;
  }
  return "";
}

}  // namespace cj
