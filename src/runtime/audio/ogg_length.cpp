// SPDX-License-Identifier: MIT
#include "runtime/audio/ogg_length.hpp"

#include <vorbis/vorbisfile.h>

#include <cstdio>

namespace cj {

std::optional<float> ReadOggLength(const std::filesystem::path& file, std::string& error) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) {
    error = "can't open the file";
    return std::nullopt;
  }
  OggVorbis_File vf;
  // ov_open takes the FILE on success and ov_clear closes it
  if (ov_open_callbacks(f, &vf, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
    std::fclose(f);
    error = "not an OGG Vorbis file";
    return std::nullopt;
  }
  // The -1 asks for the whole file rather than one logical stream; a negative result is an error
  // code.
  double seconds = ov_time_total(&vf, -1);
  ov_clear(&vf);
  if (seconds < 0) {
    error = "can't read the length";
    return std::nullopt;
  }
  return static_cast<float>(seconds);
}

}  // namespace cj
