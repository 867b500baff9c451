#pragma once
// Where the game's data lives (assets/, or --data-dir), and the JSON files read from it.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace cj {

class Runtime;

class Assets {
 public:
  explicit Assets(Runtime& runtime);
  void SetRoot(std::filesystem::path root) { _root = std::move(root); }
  const std::filesystem::path& Root() const { return _root; }
  std::filesystem::path Resolve(const std::string& relative) const { return _root / relative; }
  bool Exists(const std::string& relative) const;
  // The parsed file, cached; throws a LoadError naming the file when it is missing or malformed.
  const nlohmann::json& JsonFile(const std::string& relative);
  // The text of a file, or nullopt when it can't be read.
  std::optional<std::string> ReadText(const std::string& relative) const;

  // The game's data folder: $CJ_DATA_DIR; else share/cuckoo-junction of the prefix the running
  // binary is installed in; else assets/ of the source tree it was built from (a build tree).
  static std::filesystem::path DefaultRoot();
  // The data folder an installed binary at `executable` reads (prefix/share/cuckoo-junction for
  // prefix/bin/cuckoo-junction), or nullopt when that folder holds no scene index.
  static std::optional<std::filesystem::path> InstalledRoot(
      const std::filesystem::path& executable);

 private:
  std::filesystem::path _root;
  std::map<std::string, nlohmann::json> _json;
};

}  // namespace cj
