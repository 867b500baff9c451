// SPDX-License-Identifier: MIT
#include "runtime/core/bounded_read.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cj {

std::optional<std::string> ReadBounded(const std::filesystem::path& file, size_t limit,
                                       std::string& problem) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    problem = "can't read the file";
    return std::nullopt;
  }
  std::string text;
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      problem = std::string("can't read the file: ") + std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(chunk, static_cast<size_t>(n));
    if (text.size() > limit) {
      ::close(fd);
      problem = "is larger than " + std::to_string(limit) + " bytes";
      return std::nullopt;
    }
  }
  ::close(fd);
  return text;
}

}  // namespace cj
