// SPDX-License-Identifier: MIT
// The physics world's lists of components: registration order kept through removals and
// compaction, an entry added once, and entries added while the list is walked visited too.
#include "runtime/physics/registration_list.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace cj {
namespace {

std::vector<int> Walk(const RegistrationList<int>& list) {
  std::vector<int> seen;
  list.ForEach([&](int* v) { seen.push_back(*v); });
  return seen;
}

TEST(RegistrationListTest, KeepsTheOrderThroughRemovalsAndCompaction) {
  std::vector<int> values(100);
  for (int i = 0; i < 100; ++i) values[i] = i;
  RegistrationList<int> list;
  for (int& v : values) list.Add(&v);
  list.Add(&values[3]);  // once only
  for (int i = 0; i < 100; i += 2) list.Remove(&values[i]);
  list.Remove(&values[0]);  // not there any more: nothing
  EXPECT_EQ(list.Size(), 50u);
  std::vector<int> odd;
  for (int i = 1; i < 100; i += 2) odd.push_back(i);
  EXPECT_EQ(Walk(list), odd);
  list.Compact();
  EXPECT_EQ(Walk(list), odd);
  list.Add(&values[0]);  // back, at the end
  odd.push_back(0);
  EXPECT_EQ(Walk(list), odd);
  list.Remove(&values[1]);
  list.Add(&values[1]);
  odd.erase(odd.begin());
  odd.push_back(1);
  EXPECT_EQ(Walk(list), odd);
}

TEST(RegistrationListTest, EntriesAddedWhileWalkingAreVisitedAndRemovedOnesNot) {
  int a = 1, b = 2, c = 3;
  RegistrationList<int> list;
  list.Add(&a);
  list.Add(&b);
  std::vector<int> seen;
  list.ForEach([&](int* v) {
    seen.push_back(*v);
    if (v == &a) {
      list.Remove(&b);
      list.Add(&c);
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace cj
