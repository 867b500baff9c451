// SPDX-License-Identifier: MIT
// A runtime's services: made on first use, one per type and runtime, found again by either way
// of asking, gone with their runtime.
#include <gtest/gtest.h>

#include "runtime/core/runtime.hpp"

namespace cj {
namespace {

struct Counter {
  explicit Counter(Runtime& r) : Owner(&r) { ++Made; }
  ~Counter() { ++Gone; }
  Runtime* Owner;
  int Value = 0;
  static inline int Made = 0, Gone = 0;
};

struct Other {
  explicit Other(Runtime&) {}
  int Value = 7;
};

TEST(ServicesTest, EachRuntimeMakesItsOwnOnceAndFindsItAgainEitherWay) {
  Counter::Made = Counter::Gone = 0;
  {
    Runtime a, b;
    EXPECT_EQ(a.FindService<Counter>(), nullptr);
    a.Service<Counter>().Value = 1;
    b.Service<Counter>().Value = 2;
    EXPECT_EQ(a.Service<Counter>().Value, 1);
    EXPECT_EQ(b.Service<Counter>().Value, 2);
    EXPECT_EQ(a.Service<Counter>().Owner, &a);
    EXPECT_EQ(a.FindService<Counter>(), &a.Service<Counter>());
    EXPECT_EQ(b.Service<Other>().Value, 7);
    EXPECT_EQ(a.FindService<Other>(), nullptr);
    EXPECT_EQ(Counter::Made, 2);
  }
  EXPECT_EQ(Counter::Gone, 2);
  Runtime c;  // a runtime made where another was finds nothing of the last one's
  EXPECT_EQ(c.Service<Counter>().Value, 0);
  EXPECT_EQ(c.Service<Counter>().Owner, &c);
}

}  // namespace
}  // namespace cj
