// SPDX-License-Identifier: MIT
#pragma once
// The allocator of pictures' pixel buffers. A large buffer gets pages of its own from the system
// and gives them back the moment it is freed. Through malloc it would not: a picture rasterised
// on a loading worker lives in that worker's malloc arena, the main thread frees it once it is
// uploaded, and the arena keeps the pages (glibc raises its thresholds to the largest block freed
// so far, so an arena never shrinks); the workers kept about 5 MiB of freed pictures that way.
#include <cstddef>
#include <cstdint>
#include <new>

namespace cj {

namespace pixel_pages {
// Buffers from this size on are mapped pages of their own; smaller ones come from the heap.
inline constexpr size_t kOwnPagesFrom = 64 * 1024;
void* Allocate(size_t bytes);
void Free(void* p, size_t bytes) noexcept;
}  // namespace pixel_pages

template <class T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <class U>
  PixelAllocator(const PixelAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(pixel_pages::Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { pixel_pages::Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PixelAllocator<U>&) const {
    return true;
  }
};

}  // namespace cj
