// SPDX-License-Identifier: MIT
#pragma once
// The length of an OGG Vorbis file, read without decoding it and without an audio device.
#include <filesystem>
#include <optional>
#include <string>

namespace cj {

// Seconds, or nullopt with the reason in `error`.
std::optional<float> ReadOggLength(const std::filesystem::path& file, std::string& error);

}  // namespace cj
