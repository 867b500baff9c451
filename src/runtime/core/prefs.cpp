// SPDX-License-Identifier: MIT
#include "runtime/core/prefs.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <nlohmann/json.hpp>

#include "runtime/core/bounded_read.hpp"
#include "runtime/core/log.hpp"

namespace cj {

namespace fs = std::filesystem;

namespace {
// The largest prefs.json read (the game writes a few hundred bytes); a larger one is damaged.
constexpr size_t kMaxFileBytes = size_t{1} << 20;
}  // namespace

Prefs::ReadResult Prefs::Read(const fs::path& file) {
  ReadResult result;
  std::error_code ec;
  if (!fs::exists(file, ec)) return result;
  result.State = ReadState::Damaged;
  if (!fs::is_regular_file(file, ec)) return result;
  std::string problem;
  auto text = ReadBounded(file, kMaxFileBytes, problem);
  if (!text) return result;
  // a value is a text or a whole number: an array or object in its place is dropped as it is
  // read, by name, so that however deep it nests nothing walks or prints it
  std::string key;
  auto keepFlat = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (depth == 1 && event == Event::key) key = parsed.get<std::string>();
    if (depth == 1 && (event == Event::object_start || event == Event::array_start)) {
      result.Problems.push_back(key + ": expected a text or a whole number, dropped " +
                                (event == Event::object_start ? "an object" : "an array"));
      return false;
    }
    return true;
  };
  auto doc = nlohmann::json::parse(*text, keepFlat, false);
  if (doc.is_discarded() || !doc.is_object()) {
    result.Problems.clear();
    return result;
  }
  result.State = ReadState::Read;
  // one odd value costs that value only: every good one is kept
  for (auto& [k, v] : doc.items()) {
    if (v.is_discarded()) continue;  // dropped as it was read, and said then
    if (v.is_string()) {
      result.Values[k] = v.get<std::string>();
    } else if (v.is_number_integer()) {
      // a count beyond an int is kept at the nearest end, never wrapped round
      long long wide = v.is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                                    v.get<unsigned long long>(), LLONG_MAX))
                                              : v.get<long long>();
      int value = static_cast<int>(std::clamp<long long>(wide, INT_MIN, INT_MAX));
      if (value != wide)
        result.Problems.push_back(k + ": " + v.dump() + " is out of range, kept as " +
                                  std::to_string(value));
      result.Values[k] = value;
    } else {
      result.Problems.push_back(k + ": expected a text or a whole number, dropped " +
                                v.dump().substr(0, 40));
    }
  }
  return result;
}

void Prefs::Open(const fs::path& folder, Log* log) {
  _log = log;
  std::error_code ec;
  fs::create_directories(folder, ec);
  _file = folder / "prefs.json";
  fs::path backup = folder / "prefs.json.bak";
  ReadResult main = Read(_file);
  if (main.State == ReadState::Read) {
    _values = std::move(main.Values);
    Report(_file, main.Problems);
    return;
  }
  ReadResult fromBackup = Read(backup);
  if (main.State == ReadState::Damaged) {
    // Moved away before Save runs below; left in place, the damaged file would be linked over the
    // good backup.
    fs::rename(_file, folder / "prefs.json.corrupt", ec);
    if (_log)
      _log->Error(
          "Preferences file {0} is damaged: moved aside as prefs.json.corrupt, {1}", _file.string(),
          fromBackup.State == ReadState::Read      ? "read the backup"
          : fromBackup.State == ReadState::Missing ? "no backup to read, starting empty"
                                                   : "the backup is damaged too, starting empty");
  } else if (_log && fromBackup.State == ReadState::Read) {
    _log->Info("Preferences file {0} is missing: read the backup", _file.string());
  } else if (_log && fromBackup.State == ReadState::Damaged) {
    _log->Error("Preferences file {0} is missing and its backup is damaged: starting empty",
                _file.string());
  }
  // With no usable backup, nothing is written until the first change.
  if (fromBackup.State != ReadState::Read) return;
  _values = std::move(fromBackup.Values);
  Report(backup, fromBackup.Problems);
  // restored at once: the next start finds the values in prefs.json again
  Save();
}

void Prefs::Report(const fs::path& file, const std::vector<std::string>& problems) const {
  if (!_log) return;
  for (const std::string& problem : problems)
    _log->Error("Preferences file {0}: {1}", file.string(), problem);
}

// A key that holds an integer gives the fallback too; nothing is converted.
std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

bool Prefs::HoldsInt(const std::string& key) const {
  auto it = _values.find(key);
  return it != _values.end() && std::holds_alternative<int>(it->second);
}

int Prefs::GetInt(const std::string& key, int fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return fallback;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  _values[key] = value;
  Save();
}

void Prefs::SetInt(const std::string& key, int value) {
  _values[key] = value;
  Save();
}

void Prefs::DeleteKey(const std::string& key) {
  if (_values.erase(key)) Save();
}

namespace {
// A write may take only part of the data: if it takes 6 of 10 bytes, p moves on by 6 and 4 are
// left for the next round. A call interrupted by a signal is repeated.
bool WriteAll(int fd, const std::string& data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Syncing the folder makes the rename itself last through a power loss; syncing the file covers
// only its contents.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
}  // namespace

// The new file is complete and synced before it replaces the old one, and the old one is
// hard-linked as the backup first, so at every moment prefs.json holds the old or the new values.
void Prefs::Save() {
  if (_file.empty()) return;
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [k, v] : _values) {
    if (auto* s = std::get_if<std::string>(&v)) {
      doc[k] = *s;
    } else {
      doc[k] = std::get<int>(v);
    }
  }
  std::string text = doc.dump(2) + "\n";
  fs::path folder = _file.parent_path();
  fs::path tmp = _file;
  tmp += ".tmp";
  fs::path backup = _file;
  backup += ".bak";

  // made afresh: a stale file, or a link someone left in its place, is removed, never written
  // through (O_NOFOLLOW refuses a link that appears between the two)
  ::unlink(tmp.c_str());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 || !WriteAll(fd, text) || ::fsync(fd) != 0) {
    if (fd >= 0) ::close(fd);
    if (_log)
      _log->Error("Can't write preferences file {0}: {1}", tmp.string(), std::strerror(errno));
    return;
  }
  ::close(fd);
  std::error_code ec;
  if (fs::exists(_file, ec)) {
    fs::path bakTmp = backup;
    bakTmp += ".tmp";
    fs::remove(bakTmp, ec);
    fs::create_hard_link(_file, bakTmp, ec);
    // a file system without hard links (a browser page's memory, FAT) gets a copy
    if (ec) fs::copy_file(_file, bakTmp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(bakTmp, backup, ec);
    if (ec) {
      fs::remove(bakTmp, ec);
      // said once: the values are still written, only the copy of the old ones is missing
      if (_log && !_backupFailed)
        _log->Error("Can't keep the preferences backup {0}: {1}", backup.string(),
                    fs::is_directory(backup) ? "a folder is in its place" : "it can't be written");
      _backupFailed = true;
    }
  }
  if (::rename(tmp.c_str(), _file.c_str()) != 0) {
    if (_log)
      _log->Error("Can't replace preferences file {0}: {1}", _file.string(), std::strerror(errno));
    return;
  }
  SyncFolder(folder);
  if (_onWritten) _onWritten();
}

}  // namespace cj
