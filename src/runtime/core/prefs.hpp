// SPDX-License-Identifier: MIT
#pragma once
// Player preferences: named strings and integers, kept in prefs.json in the user's data folder.
// Every change is written at once, atomically; the old file is kept as prefs.json.bak.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace cj {

class Log;

class Prefs {
 public:
  Prefs() = default;  // in memory only
  // Reads `folder`/prefs.json. When it is missing or corrupt the backup (prefs.json.bak, or
  // nothing) is read instead and written back as prefs.json at once; a corrupt file is moved
  // aside as prefs.json.corrupt and reported once to `log`. A value that is neither a text nor
  // a whole number is dropped and logged, the others kept; integers beyond an int are clamped.
  void Open(const std::filesystem::path& folder, Log* log);

  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0) const;
  bool HasKey(const std::string& key) const { return _values.count(key) != 0; }
  // Whether `key` holds a whole number (GetString gives the fallback for it).
  bool HoldsInt(const std::string& key) const;
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void DeleteKey(const std::string& key);

  const std::filesystem::path& File() const { return _file; }
  // Called after every write of the file (a browser copies the folder to its own storage then).
  void OnWritten(std::function<void()> fn) { _onWritten = std::move(fn); }

 private:
  using Value = std::variant<std::string, int>;
  enum class ReadState { Missing, Damaged, Read };
  struct ReadResult {
    ReadState State = ReadState::Missing;
    std::map<std::string, Value> Values;
    std::vector<std::string> Problems;  // values dropped or clamped, one line each
  };
  void Save();
  static ReadResult Read(const std::filesystem::path& file);
  void Report(const std::filesystem::path& file, const std::vector<std::string>& problems) const;

  std::map<std::string, Value> _values;
  std::filesystem::path _file;  // empty: nothing is written
  Log* _log = nullptr;
  bool _backupFailed = false;  // reported once
  std::function<void()> _onWritten;
};

}  // namespace cj
