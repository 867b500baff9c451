// The indexed open list keeps exactly the order of the plain list it replaces.
#include "driving/sorted_node_list.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "driving/node_list.hpp"
#include "driving/plain_sorted_node_list.hpp"

namespace cj::Rails {
namespace {

std::unique_ptr<Node> MakeNode(float score, float heuristic = 0) {
  auto n = std::make_unique<Node>(nullptr, Direction::Forward);
  n->Score = score;
  n->Heuristic = heuristic;
  return n;
}

std::vector<Node*> Drain(SortedNodeList& list) {
  std::vector<Node*> out;
  while (Node* n = list.RemoveFirst()) out.push_back(n);
  return out;
}

TEST(SortedNodeListTest, OrderByCurrentKeysTiesFirstInFirstOut) {
  auto a = MakeNode(5), b = MakeNode(10), c = MakeNode(2, 2), d = MakeNode(4), e = MakeNode(6),
       f = MakeNode(4);
  SortedNodeList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.RemoveFirst(), nullptr);
  list.Add(a.get());
  list.Add(b.get());
  // b's score drops while it waits: it keeps its place behind a
  b->Score = 3;
  list.Update(b.get());
  // c (4) goes before the first node whose current key is greater: a (5)
  list.Add(c.get());
  // e (6) finds no greater current key (a 5, b 3) and goes last
  list.Add(e.get());
  // d and f tie with c and go behind it, d first
  list.Add(d.get());
  list.Add(f.get());
  EXPECT_TRUE(list.Contains(a.get()));
  EXPECT_EQ(Drain(list),
            (std::vector<Node*>{c.get(), d.get(), f.get(), a.get(), b.get(), e.get()}));
  EXPECT_FALSE(list.Contains(a.get()));
}

TEST(SortedNodeListTest, ClosedListMembershipSurvivesDuplicates) {
  auto a = MakeNode(1), b = MakeNode(2);
  NodeList closed;
  closed.Add(a.get());
  closed.Add(a.get());
  EXPECT_TRUE(closed.Contains(a.get()));
  EXPECT_FALSE(closed.Contains(b.get()));
}

// Random adds, score drops of waiting nodes, re-adds of removed nodes and removals, with many
// equal keys: both lists give the same heads at every step.
TEST(SortedNodeListTest, MatchesThePlainListUnderRandomOperations) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 rng(seed);
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Node*> out;  // nodes in neither list
    for (int i = 0; i < 300; ++i) {
      nodes.push_back(MakeNode(0));
      out.push_back(nodes.back().get());
    }
    SortedNodeList indexed;
    PlainSortedNodeList plain;
    std::uniform_int_distribution<int> op(0, 9), key(0, 40);
    for (int step = 0; step < 5000; ++step) {
      int o = op(rng);
      if (o < 4 && !out.empty()) {
        std::uniform_int_distribution<size_t> pick(0, out.size() - 1);
        size_t k = pick(rng);
        Node* n = out[k];
        out.erase(out.begin() + static_cast<long>(k));
        n->Score = static_cast<float>(key(rng));
        n->Heuristic = static_cast<float>(key(rng) % 5);
        indexed.Add(n);
        plain.Add(n);
      } else if (o < 7 && !plain.nodes.empty()) {
        std::uniform_int_distribution<size_t> pick(0, plain.nodes.size() - 1);
        Node* n = plain.nodes[pick(rng)];
        n->Score -= static_cast<float>(key(rng) % 7);
        indexed.Update(n);
        plain.Update(n);
      } else {
        Node* expected = plain.RemoveFirst();
        ASSERT_EQ(indexed.RemoveFirst(), expected) << "seed " << seed << " step " << step;
        if (expected) out.push_back(expected);
      }
      ASSERT_EQ(indexed.Count(), static_cast<int>(plain.nodes.size()));
    }
    while (!plain.IsEmpty()) ASSERT_EQ(indexed.RemoveFirst(), plain.RemoveFirst());
    EXPECT_TRUE(indexed.IsEmpty());
  }
}

}  // namespace
}  // namespace cj::Rails
