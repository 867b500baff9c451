// SPDX-License-Identifier: MIT
// The indexed open list keeps exactly the order of the plain list it replaces.
#include "driving/sorted_node_list.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "driving/node_list.hpp"
#include "driving/plain_sorted_node_list.hpp"

namespace cj::Rails {
namespace {

using NodeId = SortedNodeList::NodeId;

std::unique_ptr<Node> MakeNode(float score) {
  auto n = std::make_unique<Node>(nullptr, Direction::Forward);
  n->Score = score;
  return n;
}

std::vector<NodeId> Drain(SortedNodeList& list) {
  std::vector<NodeId> out;
  for (NodeId n; (n = list.RemoveFirst()) != SortedNodeList::kNone;) out.push_back(n);
  return out;
}

TEST(SortedNodeListTest, OrderByCurrentKeysTiesFirstInFirstOut) {
  enum : NodeId { a, b, c, d, e, f };
  SortedNodeList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.RemoveFirst(), SortedNodeList::kNone);
  list.Add(a, 5);
  list.Add(b, 10);
  // b's key drops while it waits: it keeps its place behind a
  list.Update(b, 3);
  // c (4) goes before the first node whose current key is greater: a (5)
  list.Add(c, 4);
  // e (6) finds no greater current key (a 5, b 3) and goes last
  list.Add(e, 6);
  // d and f tie with c and go behind it, d first
  list.Add(d, 4);
  list.Add(f, 4);
  EXPECT_TRUE(list.Contains(a));
  EXPECT_EQ(Drain(list), (std::vector<NodeId>{c, d, f, a, b, e}));
  EXPECT_FALSE(list.Contains(a));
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
    // the indexed list holds each node's place in `nodes`
    std::vector<Node> nodes(300);
    auto id = [&](const Node* n) { return static_cast<NodeId>(n - nodes.data()); };
    auto key = [](const Node* n) { return n->Score + n->Heuristic; };
    std::vector<Node*> out;  // nodes in neither list
    for (Node& n : nodes) out.push_back(&n);
    SortedNodeList indexed;
    PlainSortedNodeList plain;
    std::uniform_int_distribution<int> op(0, 9), value(0, 40);
    for (int step = 0; step < 5000; ++step) {
      int o = op(rng);
      if (o < 4 && !out.empty()) {
        std::uniform_int_distribution<size_t> pick(0, out.size() - 1);
        size_t k = pick(rng);
        Node* n = out[k];
        out.erase(out.begin() + static_cast<long>(k));
        n->Score = static_cast<float>(value(rng));
        n->Heuristic = static_cast<float>(value(rng) % 5);
        indexed.Add(id(n), key(n));
        plain.Add(n);
      } else if (o < 7 && !plain.nodes.empty()) {
        std::uniform_int_distribution<size_t> pick(0, plain.nodes.size() - 1);
        Node* n = plain.nodes[pick(rng)];
        n->Score -= static_cast<float>(value(rng) % 7);
        indexed.Update(id(n), key(n));
        plain.Update(n);
      } else {
        Node* expected = plain.RemoveFirst();
        ASSERT_EQ(indexed.RemoveFirst(), expected ? id(expected) : SortedNodeList::kNone)
            << "seed " << seed << " step " << step;
        if (expected) out.push_back(expected);
      }
      ASSERT_EQ(indexed.Count(), static_cast<int>(plain.nodes.size()));
    }
    while (!plain.IsEmpty()) ASSERT_EQ(indexed.RemoveFirst(), id(plain.RemoveFirst()));
    EXPECT_TRUE(indexed.IsEmpty());
  }
}

}  // namespace
}  // namespace cj::Rails
