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

  // The installed assets folder: $CJ_DATA_DIR, else the one beside the source tree.
  static std::filesystem::path DefaultRoot();

 private:
  std::filesystem::path _root;
  std::map<std::string, nlohmann::json> _json;
};

}  // namespace cj
