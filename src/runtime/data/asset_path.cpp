// SPDX-License-Identifier: MIT
#include "runtime/data/asset_path.hpp"

namespace cj {

std::string AssetPath::Problem(std::string_view path) {
  std::string quoted(path);
  if (path.empty()) return "empty asset path";
  if (path.find('\\') != std::string_view::npos)
    return "asset path must use '/', not '\\': " + quoted;
  if (path.front() == '/') return "asset path must be relative to assets/: " + quoted;
  // Without the cast, UTF-8 bytes would be negative where char is signed and count as control
  // characters.
  for (char c : path)
    if (static_cast<unsigned char>(c) < 0x20) return "asset path holds a control character";
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    if (part == "..") return "asset path leaves assets/: " + quoted;
    // A doubled or trailing slash ends here: "art/" has an empty last part.
    if (part.empty() || part == ".") return "asset path has an empty or \".\" part: " + quoted;
    if (slash == std::string_view::npos) return "";
    start = slash + 1;
  }
}

}  // namespace cj
