// SPDX-License-Identifier: MIT
// A steady frame of play takes nothing from the heap: a finger turning the clock's hand runs the
// touch keeper, the dragging, the connector and the hour trigger every frame, and an allocation
// there is a lock and a cold cache line in a window's frame. The binary's operator new counts
// while a test asks it to.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "app/game_components.hpp"
#include "clock/clock_hand_connector.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/data/assets.hpp"

namespace {

std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

// A counted allocation: a breakpoint here shows where the frame allocates.
[[gnu::noinline]] void Count() {
  gAllocations.fetch_add(1);
}

void* Allocate(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) Count();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
  if (gCounting.load(std::memory_order_relaxed)) Count();
  const auto a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

// Every form, so that no form of the library's own pairs with these and mismatches.
void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

namespace cj {
namespace {

// The allocations made while `frames` runs.
template <class F>
long AllocationsDuring(F&& frames) {
  gAllocations = 0;
  gCounting = true;
  frames();
  gCounting = false;
  return gAllocations;
}

class SteadyAllocationsTest : public ::testing::Test {
 protected:
  SteadyAllocationsTest() {
    RegisterGameComponents(h.Reg());
    h.Rt().Service<Assets>().SetRoot(Assets::DefaultRoot());
    // a frame of play writes neither trace nor log lines to keep, as in a window
    h.Rt().Trace().Parse("");
    h.Log().SetCapture(false);
    // the third opening: no tutorial finger, the clock at 3:10
    h.Rt().Prefs().SetInt("NumStarts", 2);
    h.Rt().Device().OverrideTime({15, 10, 0});
    h.LoadScene("GameCuckoo");
    h.Steps(60);
  }
  // The screen point on the dial `minutes` clockwise from 12, where a finger holds the hand.
  Vec2 OnDial(float minutes) {
    Vec2 c = h.Find("Clock/MinuteHand")->GetTransform().Position().xy();
    float a = minutes * 6.0f * kDeg2Rad;
    return h.WorldToScreen({c.x + 1.2f * std::sin(a), c.y + 1.2f * std::cos(a)});
  }

  Harness h;
};

TEST_F(SteadyAllocationsTest, AFingerTurningTheHandWithinAnHourAllocatesNothing) {
  const int finger = 3;
  float minute = 10.0f;
  h.Input().FingerDown(finger, OnDial(minute));
  // the first frames of the drag may grow what a drag keeps; then a third of a minute a frame
  for (int i = 0; i < 30; ++i) {
    minute += 1.0f / 3.0f;
    h.Input().FingerMove(finger, OnDial(minute));
    h.Step();
  }
  const long allocations = AllocationsDuring([&] {
    for (int i = 0; i < 90; ++i) {
      minute += 1.0f / 3.0f;
      h.Input().FingerMove(finger, OnDial(minute));
      h.Step();
    }
  });
  EXPECT_EQ(allocations, 0);
  // the finger really turned the clock: from 3:10 to 3:50
  EXPECT_EQ(h.Get<ClockHandConnector>("Clock/MinuteHand")->GetSimpleTime().ToString(), "3:50");
  h.Input().FingerUp(finger, OnDial(minute));
  h.Step();
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

}  // namespace
}  // namespace cj
