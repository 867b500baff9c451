// SPDX-License-Identifier: MIT
#pragma once
// The path of a file in the game's data folder, as content writes it: "art/clock/dial.svg".
// Every name that becomes a file path (asset fields, scene names, prefabs, materials and their
// shaders, animation files, sounds) is checked by the one rule here before anything is opened.
#include <string>
#include <string_view>

namespace cj {

struct AssetPath {
  std::string Path;
  // Where the path was read, "file: object: Type.Field", for the error lines of the file it
  // names (a picture or sound that can't be read); empty for a path set by code.
  std::string From;
  bool Empty() const { return Path.empty(); }
  // Where it was read, or `fallback` ("object: Type.Field") for a path set by code.
  std::string FromOr(std::string_view fallback) const {
    return From.empty() ? std::string(fallback) : From;
  }
  // the same file, wherever the path was read
  bool operator==(const AssetPath& other) const { return Path == other.Path; }

  // Why `path` is not a path inside the data folder, or "" when it is: it must be relative,
  // written with '/', and every part a plain name (no "..", ".", empty part or control
  // character). Links that lead out of the folder are refused where files are opened (Assets).
  static std::string Problem(std::string_view path);
};

}  // namespace cj
