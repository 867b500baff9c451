// SPDX-License-Identifier: MIT
#include "campaign_mutator.hpp"

#include <algorithm>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace cj {

namespace {
// Numbers that are doubles but not floats, not numbers at all, or past every size.
constexpr const char* kNumbers[] = {"1e308",
                                    "-1e308",
                                    "1e39",
                                    "-1e39",
                                    "3.5e38",
                                    "3.4028235e38",
                                    "1e-320",
                                    "1e999",
                                    "NaN",
                                    "nan",
                                    "inf",
                                    "-inf",
                                    "Infinity",
                                    "1e30",
                                    "100001",
                                    "16385",
                                    "2147483648",
                                    "-2147483649",
                                    "9007199254740993",
                                    "1e5%",
                                    "1e999%",
                                    "-0"};

bool IsNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

// The starts and ends of the number tokens of `text`.
std::vector<std::pair<size_t, size_t>> Numbers(std::string_view text) {
  std::vector<std::pair<size_t, size_t>> out;
  for (size_t i = 0; i < text.size();) {
    if ((text[i] >= '0' && text[i] <= '9') ||
        (text[i] == '-' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9')) {
      size_t end = i + 1;
      while (end < text.size() && IsNumberChar(text[end])) ++end;
      out.emplace_back(i, end);
      i = end;
    } else {
      ++i;
    }
  }
  return out;
}

// A piece worth repeating: an SVG element "<...>", a path command and its numbers, or a JSON
// array entry; any span otherwise.
std::pair<size_t, size_t> Piece(std::string_view text, std::mt19937& rng) {
  if (text.empty()) return {0, 0};
  size_t at = std::uniform_int_distribution<size_t>(0, text.size() - 1)(rng);
  if (size_t open = text.rfind('<', at); open != std::string_view::npos) {
    size_t close = text.find('>', open);
    if (close != std::string_view::npos && close - open < 400) return {open, close + 1};
  }
  for (size_t i = at; i < text.size() && i < at + 64; ++i)
    if (std::strchr("MLCQHVZmlcqhvz", text[i])) {
      size_t end = i + 1;
      while (end < text.size() && !std::strchr("MLCQHVZmlcqhvz\"", text[end])) ++end;
      return {i, end};
    }
  if (size_t comma = text.find(',', at); comma != std::string_view::npos) {
    size_t start = text.rfind(',', at > 0 ? at - 1 : 0);
    start = start == std::string_view::npos ? at : start;
    if (comma > start && comma - start < 400) return {start, comma};
  }
  return {at, std::min(text.size(), at + 16)};
}

size_t Put(const std::string& text, uint8_t* data, size_t maxSize) {
  size_t n = std::min(text.size(), maxSize);
  std::memcpy(data, text.data(), n);
  return n;
}
}  // namespace

size_t CampaignMutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed,
                      const std::string& swapIn) {
  std::mt19937 rng(seed);
  const int choice = std::uniform_int_distribution<int>(0, 15)(rng);
  std::string text(reinterpret_cast<const char*>(data), size);
  switch (choice) {
    case 0:
    case 1: {  // a number beyond its type, or not one
      auto numbers = Numbers(text);
      if (numbers.empty()) break;
      auto [start, end] =
          numbers[std::uniform_int_distribution<size_t>(0, numbers.size() - 1)(rng)];
      const char* with =
          kNumbers[std::uniform_int_distribution<size_t>(0, std::size(kNumbers) - 1)(rng)];
      return Put(text.substr(0, start) + with + text.substr(end), data, maxSize);
    }
    case 2: {  // nested far past any limit, around a value or at the top
      const size_t levels = std::uniform_int_distribution<int>(0, 1)(rng) ? 65 : maxSize / 4;
      const bool objects = std::uniform_int_distribution<int>(0, 1)(rng);
      const std::string open = objects ? "{\"a\":" : "[", close = objects ? "}" : "]";
      std::string deep;
      for (size_t i = 0; i < levels && deep.size() + open.size() < maxSize / 2; ++i) deep += open;
      const size_t depth = deep.size() / open.size();
      size_t at = text.empty() ? 0 : std::uniform_int_distribution<size_t>(0, text.size())(rng);
      std::string inner = "1";
      std::string out = text.substr(0, at) + deep + inner;
      for (size_t i = 0; i < depth; ++i) out += close;
      return Put(out + text.substr(at), data, maxSize);
    }
    case 3:
    case 4: {  // a piece repeated until the input is full
      auto [start, end] = Piece(text, rng);
      if (end <= start) break;
      const std::string piece = text.substr(start, end - start);
      std::string out = text.substr(0, end);
      const size_t room = maxSize > size ? maxSize - size : 0;
      const size_t times = std::min<size_t>(room / piece.size(), 100000);
      out.reserve(size + times * piece.size());
      for (size_t i = 0; i < times; ++i) out += piece;
      return Put(out + text.substr(end), data, maxSize);
    }
    case 5:  // the text of another kind in its place
      if (swapIn.empty()) break;
      return Put(std::uniform_int_distribution<int>(0, 1)(rng) ? swapIn : swapIn + text, data,
                 maxSize);
    default:
      break;
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

}  // namespace cj
