// SPDX-License-Identifier: MIT
#include "runtime/render/pixel_allocator.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "runtime/render/image.hpp"

namespace cj {
namespace {

// The process's resident memory, in bytes.
size_t Resident() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  long size = 0, resident = 0;
  if (f) {
    if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<size_t>(resident) * 4096;
}

// A picture rasterised on another thread and freed on this one, as a load does: its pages go
// back to the system at once, however large the pictures freed before it were.
TEST(PixelAllocator, PicturesFreedOnAnotherThreadGiveTheirPagesBack) {
  constexpr size_t kMiB = 1024 * 1024;
  for (size_t mib : {4, 16, 8}) {
    const size_t before = Resident();
    Image image;
    std::thread worker([&] { image.Rgba.assign(mib * kMiB, 7); });
    worker.join();
    const size_t filled = Resident();
    EXPECT_GE(filled, before + (mib - 1) * kMiB) << mib << " MiB";
    image = Image{};
    EXPECT_LE(Resident(), filled - (mib - 1) * kMiB) << mib << " MiB";
  }
}

TEST(PixelAllocator, SmallAndLargeBuffersKeepTheirBytes) {
  for (size_t bytes : {size_t{16}, pixel_pages::kOwnPagesFrom - 1, pixel_pages::kOwnPagesFrom,
                       size_t{3} * pixel_pages::kOwnPagesFrom + 5}) {
    Image a;
    a.Rgba.resize(bytes);
    for (size_t i = 0; i < bytes; ++i) a.Rgba[i] = static_cast<uint8_t>(i * 31);
    Image b = a;
    a = Image{};
    ASSERT_EQ(b.Rgba.size(), bytes);
    for (size_t i = 0; i < bytes; i += 997) EXPECT_EQ(b.Rgba[i], static_cast<uint8_t>(i * 31));
  }
}

}  // namespace
}  // namespace cj
