// SPDX-License-Identifier: MIT
#pragma once
// Reads a whole file, but never more than a limit: a file that is larger, or that never ends
// (/dev/zero, a pipe that keeps writing), is refused after limit + 1 bytes, so that no file the
// game is given can fill memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace cj {

// Data files (scenes, prefabs, clips, pictures, shaders, texts) and scripts: the game's largest
// is under 100 KB.
inline constexpr size_t kMaxDataFileBytes = size_t{16} << 20;

// The file's bytes, or nullopt with `problem` set: "can't read the file" or "is larger than
// <limit> bytes".
std::optional<std::string> ReadBounded(const std::filesystem::path& file, size_t limit,
                                       std::string& problem);

}  // namespace cj
