#include "runtime/data/assets.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/core/errors.hpp"

namespace cj {

Assets::Assets(Runtime&) : _root(DefaultRoot()) {}

// Where the data folder lies from the binary's folder in an install (set by the install rules).
#ifndef CJ_DATA_FROM_BINDIR
#define CJ_DATA_FROM_BINDIR "../share/cuckoo-junction"
#endif

std::optional<std::filesystem::path> Assets::InstalledRoot(
    const std::filesystem::path& executable) {
  auto root = (executable.parent_path() / CJ_DATA_FROM_BINDIR).lexically_normal();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(root / "scenes/index.json", ec)) return std::nullopt;
  return root;
}

std::filesystem::path Assets::DefaultRoot() {
  if (const char* dir = std::getenv("CJ_DATA_DIR"); dir && *dir) return dir;
  std::error_code ec;
  auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    if (auto installed = InstalledRoot(executable)) return *installed;
  }
  return std::filesystem::path(CJ_SOURCE_DIR) / "assets";
}

bool Assets::Exists(const std::string& relative) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(Resolve(relative), ec);
}

std::optional<std::string> Assets::ReadText(const std::string& relative) const {
  std::ifstream in(Resolve(relative), std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

const nlohmann::json& Assets::JsonFile(const std::string& relative) {
  auto it = _json.find(relative);
  if (it != _json.end()) return it->second;
  auto text = ReadText(relative);
  if (!text) throw LoadError(relative + ": can't read the file");
  try {
    return _json.emplace(relative, nlohmann::json::parse(*text)).first->second;
  } catch (const nlohmann::json::parse_error& e) {
    throw LoadError(relative + ": malformed JSON: " + e.what());
  }
}

}  // namespace cj
