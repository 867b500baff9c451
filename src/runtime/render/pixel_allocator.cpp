// SPDX-License-Identifier: MIT
#include "runtime/render/pixel_allocator.hpp"

#include <sys/mman.h>

namespace cj::pixel_pages {

void* Allocate(size_t bytes) {
  if (bytes < kOwnPagesFrom) return ::operator new(bytes);
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  return p;
}

void Free(void* p, size_t bytes) noexcept {
  if (bytes < kOwnPagesFrom)
    ::operator delete(p);
  else
    munmap(p, bytes);
}

}  // namespace cj::pixel_pages
