#include "runtime/core/prefs.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/core/log.hpp"

namespace cj {

namespace fs = std::filesystem;

std::optional<std::map<std::string, Prefs::Value>> Prefs::Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::map<std::string, Value>{};
  std::stringstream buf;
  buf << in.rdbuf();
  auto doc = nlohmann::json::parse(buf.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  std::map<std::string, Value> values;
  for (auto& [k, v] : doc.items()) {
    if (v.is_string()) {
      values[k] = v.get<std::string>();
    } else if (v.is_number_integer()) {
      values[k] = v.get<int>();
    } else {
      return std::nullopt;
    }
  }
  return values;
}

void Prefs::Open(const fs::path& folder, Log* log) {
  _log = log;
  std::error_code ec;
  fs::create_directories(folder, ec);
  _file = folder / "prefs.json";
  fs::path backup = folder / "prefs.json.bak";
  if (auto values = Read(_file)) {
    _values = std::move(*values);
    return;
  }
  fs::rename(_file, folder / "prefs.json.corrupt", ec);
  auto fromBackup = Read(backup);
  _values = fromBackup ? std::move(*fromBackup) : std::map<std::string, Value>{};
  if (_log)
    _log->Error("Preferences file {0} is damaged: moved aside as prefs.json.corrupt, {1}",
                _file.string(), fromBackup ? "read the backup" : "starting empty");
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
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

  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || !WriteAll(fd, text) || ::fsync(fd) != 0) {
    if (fd >= 0) ::close(fd);
    if (_log) _log->Error("Can't write preferences file {0}: {1}", tmp.string(), std::strerror(errno));
    return;
  }
  ::close(fd);
  std::error_code ec;
  if (fs::exists(_file, ec)) {
    fs::path bakTmp = backup;
    bakTmp += ".tmp";
    fs::remove(bakTmp, ec);
    fs::create_hard_link(_file, bakTmp, ec);
    if (!ec) fs::rename(bakTmp, backup, ec);
  }
  if (::rename(tmp.c_str(), _file.c_str()) != 0) {
    if (_log) _log->Error("Can't replace preferences file {0}: {1}", _file.string(), std::strerror(errno));
    return;
  }
  SyncFolder(folder);
}

}  // namespace cj
