#include "runtime/data/assets.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/core/errors.hpp"

namespace cj {

Assets::Assets(Runtime&) : _root(DefaultRoot()) {}

std::filesystem::path Assets::DefaultRoot() {
  if (const char* dir = std::getenv("CJ_DATA_DIR"); dir && *dir) return dir;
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
