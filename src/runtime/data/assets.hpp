// SPDX-License-Identifier: MIT
#pragma once
// Where the game's data lives (assets/, or --data-dir), and the files read from it. Every file is
// opened through here, and only when its path passes the asset path rule and leads to a file
// inside the folder (a link that leaves it is refused).
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace cj {

class Runtime;

class Assets {
 public:
  // The deepest a data file may nest its arrays and objects (the game's own files nest 14 deep;
  // a scene's children take two levels each).
  static constexpr int kMaxJsonDepth = 64;

  explicit Assets(Runtime& runtime);
  ~Assets();
  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& Root() const { return _root; }
  // Why `relative` may not be opened ("" when it may): AssetPath's rule, or a link that leads
  // out of the data folder.
  std::string Problem(const std::string& relative) const;
  // The same for a name that becomes part of a file's path (a scene or shader name): the name
  // itself passes the rule, then the file it names.
  std::string NameProblem(const std::string& name, const std::string& file) const;
  // The file's place on disk, or nullopt when Problem refuses it.
  std::optional<std::filesystem::path> Resolve(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  // The parsed file, cached; throws a LoadError naming the file when it is refused, missing or
  // malformed.
  const nlohmann::json& JsonFile(const std::string& relative);
  // The text of a file, or nullopt when it is refused, can't be read or is larger than
  // kMaxDataFileBytes (bounded_read.hpp); the second form says why in `problem`.
  std::optional<std::string> ReadText(const std::string& relative) const;
  std::optional<std::string> ReadText(const std::string& relative, std::string& problem) const;

  // The game's data folder: $CJ_DATA_DIR; else share/cuckoo-junction of the prefix the running
  // binary is installed in; else assets/ of the source tree it was built from (a build tree).
  static std::filesystem::path DefaultRoot();
  // The data folder an installed binary at `executable` reads (prefix/share/cuckoo-junction for
  // prefix/bin/cuckoo-junction), or nullopt when that folder holds no scene index.
  static std::optional<std::filesystem::path> InstalledRoot(
      const std::filesystem::path& executable);

 private:
  std::filesystem::path _root;
  std::filesystem::path _canonicalRoot;  // with its links followed
  std::map<std::string, std::unique_ptr<nlohmann::json>> _json;
};

}  // namespace cj
