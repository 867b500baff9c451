// SPDX-License-Identifier: MIT
// What a frame changed, from two draw lists: a 100 x 100 pixel window over world units of 10
// pixels each, centred on the origin (world x 0 is pixel column 50).
#include "runtime/render/frame_damage.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace cj {
namespace {

WindowMapping View() {
  WindowMapping v;
  v.Width = 100;
  v.Height = 100;
  v.PixelsPerUnit = 10;
  return v;
}

// One batch per entry of `quads`: a quad of `size` units centred at the point.
DrawList List(std::initializer_list<Vec2> quads, float size = 1) {
  DrawList list;
  for (Vec2 c : quads) {
    DrawBatch b;
    b.FirstVertex = static_cast<uint32_t>(list.Vertices.size());
    const Vec2 corners[4] = {{c.x - size / 2, c.y + size / 2},
                             {c.x + size / 2, c.y + size / 2},
                             {c.x + size / 2, c.y - size / 2},
                             {c.x - size / 2, c.y - size / 2}};
    list.Batches.push_back(b);
    list.Quad(corners, 0, 0, 1, 1, Color{1, 1, 1, 1});
  }
  return list;
}

std::vector<uint64_t> States(size_t n, uint64_t value = 7) {
  return std::vector<uint64_t>(n, value);
}

const PixelRect kWhole{0, 0, 100, 100};

TEST(FrameDamageTest, TheFirstFrameIsWholeAndAStillOneIsNothing) {
  FrameDamage damage;
  DrawList list = List({{0, 0}, {3, 3}});
  EXPECT_EQ(damage.Compare(list, States(2), View()), std::vector<PixelRect>{kWhole});
  EXPECT_TRUE(damage.Compare(list, States(2), View()).empty());
  damage.Invalidate();
  EXPECT_EQ(damage.Compare(list, States(2), View()), std::vector<PixelRect>{kWhole});
}

TEST(FrameDamageTest, AMovedQuadDamagesWhereItWasAndWhereItIsNow) {
  FrameDamage damage;
  damage.Compare(List({{-4, -4}, {0, 0}}), States(2), View());
  const auto& rects = damage.Compare(List({{-4, -4}, {1, 0}}), States(2), View());
  // the quad went from pixels 45..55 to 55..65 across, 45..55 up; two pixels of margin
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0], (PixelRect{43, 43, 67, 57}));
}

TEST(FrameDamageTest, WhatDamagesTheWholeWindow) {
  struct Case {
    const char* what;
    float size;  // of the two quads before
    DrawList next;
    std::vector<uint64_t> states;
    WindowMapping view;
  };
  WindowMapping panned = View();
  panned.Centre = {0.5f, 0};
  WindowMapping darker = View();
  darker.Background = {0, 0, 0.5f, 1};
  const Case cases[] = {
      {"a batch more", 1, List({{0, 0}, {3, 3}, {-3, 3}}), States(3), View()},
      {"the camera moved", 1, List({{0, 0}, {3, 3}}), States(2), panned},
      {"another background", 1, List({{0, 0}, {3, 3}}), States(2), darker},
      {"big sprites' states", 9, List({{0, 0}, {3, 3}}, 9), States(2, 8), View()},
      // a picture of size NaN: its corners may be anywhere (and were converted to ints as NaN)
      {"a quad of size NaN", 1, List({{0, 0}, {3, 3}}, std::nanf("")), States(2), View()},
  };
  for (const Case& c : cases) {
    FrameDamage damage;
    damage.Compare(List({{0, 0}, {3, 3}}, c.size), States(2), View());
    EXPECT_EQ(damage.Compare(c.next, c.states, c.view), std::vector<PixelRect>{kWhole}) << c.what;
  }
}

TEST(FrameDamageTest, AChangedStateDamagesItsBatchOnly) {
  FrameDamage damage;
  damage.Compare(List({{-4, -4}, {3, 3}}), States(2), View());
  std::vector<uint64_t> states = States(2);
  states[1] = 9;  // another texture, colour or uniform
  const auto& rects = damage.Compare(List({{-4, -4}, {3, 3}}), states, View());
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0], (PixelRect{73, 73, 87, 87}));
}

TEST(FrameDamageTest, FarChangesStayApartAndManyAreMergedIntoAFew) {
  FrameDamage damage;
  damage.Compare(List({{-4, -4}, {4, 4}}), States(2), View());
  EXPECT_EQ(damage.Compare(List({{-4, -4.1f}, {4, 4.1f}}), States(2), View()).size(), 2u);

  // ten small sprites far apart in a 1000 x 1000 window
  WindowMapping big = View();
  big.Width = big.Height = 1000;
  std::initializer_list<Vec2> scattered = {{-40, -40}, {-20, -40}, {0, -40},  {20, -40}, {40, -40},
                                           {-40, 0},   {40, 0},    {-40, 40}, {0, 40},   {40, 40}};
  FrameDamage many;
  many.Compare(List(scattered), States(10), big);
  const auto& rects = many.Compare(List(scattered), States(10, 1), big);
  EXPECT_EQ(rects.size(), FrameDamage::kMaxRects);
  // every changed sprite is inside a rectangle
  for (Vec2 c : scattered) {
    const int x = static_cast<int>(500 + c.x * 10), y = static_cast<int>(500 + c.y * 10);
    bool covered = false;
    for (const PixelRect& r : rects) covered |= r.X0 <= x && x < r.X1 && r.Y0 <= y && y < r.Y1;
    EXPECT_TRUE(covered) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace cj
