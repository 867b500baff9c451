#pragma once
// Player preferences: named strings and integers, kept in prefs.json in the user's data folder.
// Every change is written at once, atomically; the old file is kept as prefs.json.bak.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace cj {

class Log;

class Prefs {
 public:
  Prefs() = default;  // in memory only
  // Reads `folder`/prefs.json (a missing file reads as empty). A corrupt file is moved aside as
  // prefs.json.corrupt, reported once to `log`, and the backup (or nothing) is read instead.
  void Open(const std::filesystem::path& folder, Log* log);

  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0) const;
  bool HasKey(const std::string& key) const { return _values.count(key) != 0; }
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void DeleteKey(const std::string& key);

  const std::filesystem::path& File() const { return _file; }

 private:
  using Value = std::variant<std::string, int>;
  void Save();
  static std::optional<std::map<std::string, Value>> Read(const std::filesystem::path& file);

  std::map<std::string, Value> _values;
  std::filesystem::path _file;  // empty: nothing is written
  Log* _log = nullptr;
};

}  // namespace cj
