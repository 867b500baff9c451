// SPDX-License-Identifier: MIT
#include "runtime/data/assets.hpp"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "runtime/core/bounded_read.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/data/asset_path.hpp"

namespace cj {

Assets::Assets(Runtime&) {
  SetRoot(DefaultRoot());
}

Assets::~Assets() = default;

// Where the data folder lies from the binary's folder in an install (set by the install rules).
#ifndef CJ_DATA_FROM_BINDIR
#define CJ_DATA_FROM_BINDIR "../share/cuckoo-junction"
#endif

std::optional<std::filesystem::path> Assets::InstalledRoot(
    const std::filesystem::path& executable) {
  // Normalized as text: for /usr/bin/game the default gives /usr/share/cuckoo-junction.
  auto root = (executable.parent_path() / CJ_DATA_FROM_BINDIR).lexically_normal();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(root / "scenes/index.json", ec)) return std::nullopt;
  return root;
}

std::filesystem::path Assets::DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* dir = std::getenv("CJ_DATA_DIR"); dir && *dir) return dir;
  std::error_code ec;
  auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    if (auto installed = InstalledRoot(executable)) return *installed;
  }
  return std::filesystem::path(CJ_SOURCE_DIR) / "assets";
}

void Assets::SetRoot(std::filesystem::path root) {
  _root = std::move(root);
  std::error_code ec;
  _canonicalRoot = std::filesystem::weakly_canonical(std::filesystem::absolute(_root, ec), ec);
  // A trailing slash would leave an empty last part, which no resolved path below the root could
  // match in Problem.
  if (_canonicalRoot.filename().empty()) _canonicalRoot = _canonicalRoot.parent_path();
  // Cached documents came from the old root. This also ends the life of every reference JsonFile
  // has returned.
  _json.clear();
}

std::string Assets::Problem(const std::string& relative) const {
  if (std::string problem = AssetPath::Problem(relative); !problem.empty()) return problem;
  // the root is followed once (SetRoot); below it only a link can lead elsewhere, so the parts
  // are looked at one by one and only a link is followed to its end
  std::error_code ec;
  std::filesystem::path at = _canonicalRoot;
  for (const auto& part : std::filesystem::path(relative)) {
    at /= part;
    auto status = std::filesystem::symlink_status(at, ec);
    // A missing file is not a problem here; Exists and ReadText report it in their own way.
    if (ec || !std::filesystem::exists(status)) return "";  // nothing further to follow
    if (!std::filesystem::is_symlink(status)) continue;
    // Follows the whole path, not just the part reached so far, so any later links are covered and
    // the loop can stop at the first one.
    auto real = std::filesystem::weakly_canonical(_canonicalRoot / relative, ec);
    if (ec) return "asset path can't be resolved: " + relative;
    // Compares whole parts, not characters: with the root /data/assets, a link to /data/assets2/x
    // stops matching at "assets2" and is refused.
    auto [rootEnd, realEnd] =
        std::mismatch(_canonicalRoot.begin(), _canonicalRoot.end(), real.begin(), real.end());
    if (rootEnd != _canonicalRoot.end())
      return "asset path leads out of assets/ through a link: " + relative;
    return "";
  }
  return "";
}

std::string Assets::NameProblem(const std::string& name, const std::string& file) const {
  if (std::string problem = AssetPath::Problem(name); !problem.empty()) return problem;
  return Problem(file);
}

std::optional<std::filesystem::path> Assets::Resolve(const std::string& relative) const {
  if (!Problem(relative).empty()) return std::nullopt;
  return _root / relative;
}

bool Assets::Exists(const std::string& relative) const {
  auto path = Resolve(relative);
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> Assets::ReadText(const std::string& relative) const {
  std::string problem;
  return ReadText(relative, problem);
}

std::optional<std::string> Assets::ReadText(const std::string& relative,
                                            std::string& problem) const {
  auto path = Resolve(relative);
  if (!path) {
    problem = Problem(relative);
    return std::nullopt;
  }
  return ReadBounded(*path, kMaxDataFileBytes, problem);
}

const nlohmann::json& Assets::JsonFile(const std::string& relative) {
  auto it = _json.find(relative);
  if (it != _json.end()) return *it->second;
  if (std::string problem = Problem(relative); !problem.empty())
    throw LoadError(relative + ": " + problem);
  std::string problem;
  auto text = ReadText(relative, problem);
  if (!text) throw LoadError(relative + ": " + problem);
  try {
    // refused while it is read: whatever walks the document later need not guard its depth
    auto limit = [&relative](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
      if (depth > kMaxJsonDepth)
        throw LoadError(relative + ": nested deeper than " + std::to_string(kMaxJsonDepth) +
                        " levels");
      return true;
    };
    auto doc = std::make_unique<nlohmann::json>(nlohmann::json::parse(*text, limit));
    return *_json.emplace(relative, std::move(doc)).first->second;
  } catch (const nlohmann::json::exception& e) {
    throw LoadError(relative + ": malformed JSON: " + e.what());
  }
}

}  // namespace cj
