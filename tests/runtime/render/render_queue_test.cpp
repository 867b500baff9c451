// SPDX-License-Identifier: MIT
#include "runtime/render/render_queue.hpp"

#include <gtest/gtest.h>

#include <random>

#include "render_test_support.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/render/alpha_group.hpp"
#include "runtime/render/line_renderer.hpp"
#include "runtime/render/materials.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/render/text_renderer.hpp"

namespace cj {
namespace {

struct QueueTest : ::testing::Test {
  RenderHarness r;
  const DrawList& Build() {
    r.h.Step();
    return r.h.Rt().Service<RenderQueue>().Build();
  }
  // the x of the first corner of each quad, to tell which sprite was drawn when
  static std::vector<float> QuadX(const DrawList& list) {
    std::vector<float> xs;
    for (size_t i = 0; i < list.Vertices.size(); i += 6) xs.push_back(list.Vertices[i].x);
    return xs;
  }
};

TEST_F(QueueTest, SpritesSharingPictureAndMaterialAreOneBatch) {
  r.h.Load(R"({"objects": [
    {"name": "S1", "position": [-4, 0], "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
    {"name": "S2", "position": [0, 0], "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
    {"name": "S3", "position": [4, 0], "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
    {"name": "Other", "position": [6, 0], "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/bird.svg"}]}]})");
  const DrawList& list = Build();
  EXPECT_EQ(list.Items, 4);
  ASSERT_EQ(list.Batches.size(), 2u);
  EXPECT_EQ(list.Batches[0].VertexCount, 18u);

  // an override of one sprite breaks the run; its own material instance too
  r.h.Get<SpriteRenderer>("S2")->SetFloatOverride("_Phase", 0.5f);
  EXPECT_EQ(Build().Batches.size(), 4u);
  r.h.Get<SpriteRenderer>("S2")->ClearOverrides();
  r.h.Get<SpriteRenderer>("S3")->GetMaterial();
  EXPECT_EQ(Build().Batches.size(), 3u);
}

TEST_F(QueueTest, OrderIsSortingOrderThenNearerZThenSceneOrder) {
  r.h.Load(R"({"objects": [
    {"name": "Top", "position": [1, 0, 0], "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg", "SortingOrder": 5}]},
    {"name": "Near", "position": [2, 0, 1], "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/bird.svg"}]},
    {"name": "First", "position": [3, 0, 0], "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
    {"name": "Second", "position": [4, 0, 0], "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/bird.svg"}]},
    {"name": "Hidden", "active": false, "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
    {"name": "Off", "components": [{"type": "SpriteRenderer", "enabled": false, "Sprite": "art/sandbox/star.svg"}]}]})");
  const DrawList& list = Build();
  EXPECT_EQ(list.Items, 4);
  // left edges: First (star at 3), Second (bird at 4), Near (bird at 2, z 1), Top (star at 1)
  EXPECT_EQ(QuadX(list), (std::vector<float>{2, 2.5f, 0.5f, 0}));
}

TEST_F(QueueTest, AlphaGroupsMultiplyDownTheTree) {
  r.h.Reg().Add<AlphaGroup>("AlphaGroup").Field("Alpha", &AlphaGroup::Alpha);
  r.h.Load(
      R"({"objects": [{"name": "Panel", "components": [{"type": "AlphaGroup", "Alpha": 0.5}], "children": [
    {"name": "Inner", "components": [{"type": "AlphaGroup", "Alpha": 0.5},
      {"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg", "Color": [1, 1, 1, 0.8]}]}]}]})");
  const DrawList& list = Build();
  ASSERT_EQ(list.Vertices.size(), 6u);
  EXPECT_EQ(list.Vertices[0].a, 51);  // 0.8 * 0.5 * 0.5 of 255
  r.h.Get<AlphaGroup>("Panel")->Alpha = 0;
  EXPECT_EQ(Build().Items, 0);
}

TEST_F(QueueTest, SpriteQuadFollowsPivotScaleRotationAndFlip) {
  r.h.Load(
      R"({"objects": [{"name": "S", "position": [1, 1], "rotation": 90, "scale": 2, "components": [
    {"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg", "Size": [2, 1], "Pivot": [0, 0], "FlipX": true}]}]})");
  const DrawList& list = Build();
  ASSERT_EQ(list.Vertices.size(), 6u);
  // top left corner (0, 1) of the picture: scaled to (0, 2), turned a quarter to (-2, 0)
  const DrawVertex& tl = list.Vertices[0];
  EXPECT_NEAR(tl.x, -1, 1e-5);
  EXPECT_NEAR(tl.y, 1, 1e-5);
  EXPECT_EQ(tl.u, 1);  // flipped
  const DrawVertex& tr = list.Vertices[1];
  EXPECT_NEAR(tr.x, -1, 1e-5);
  EXPECT_NEAR(tr.y, 5, 1e-5);
}

TEST_F(QueueTest, ASpriteQuadCoversOnlyThePartOfItsPictureThatShows) {
  r.raster->LeftHalfOnly = true;
  r.h.Load(R"({"objects": [
    {"name": "S", "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg",
      "Size": [2, 1], "Pivot": [0, 0]}]},
    {"name": "F", "position": [5, 0], "components": [{"type": "SpriteRenderer",
      "Sprite": "art/sandbox/star.svg", "Size": [2, 1], "Pivot": [0, 0], "FlipX": true}]}]})");
  const DrawList& list = Build();
  ASSERT_EQ(list.Vertices.size(), 12u);
  const float u1 = list.Batches[0].MainTexture->ContentU1;  // half the picture and a texel
  EXPECT_GT(u1, 0.5f);
  EXPECT_LT(u1, 0.55f);
  // top left and top right corners: the left half of the quad, all of the picture's rows
  const DrawVertex *tl = &list.Vertices[0], *tr = &list.Vertices[1];
  EXPECT_NEAR(tl->x, 0, 1e-5);
  EXPECT_NEAR(tr->x, 2 * u1, 1e-5);
  EXPECT_NEAR(tl->y, 1, 1e-5);
  EXPECT_EQ(tl->u, 0);
  EXPECT_NEAR(tr->u, u1, 1e-6);
  EXPECT_EQ(tl->v, 0);
  // flipped, the picture's left half shows on the right of the quad
  tl = &list.Vertices[6], tr = &list.Vertices[7];
  EXPECT_NEAR(tl->x, 5 + 2 * (1 - u1), 1e-5);
  EXPECT_NEAR(tr->x, 7, 1e-5);
  EXPECT_NEAR(tl->u, u1, 1e-6);
  EXPECT_EQ(tr->u, 0);
}

TEST_F(QueueTest, BackdropEdgesOnTheDesignBorderRunOnToTheScreenEdges) {
  // the design area is 16 x 9: a 4:3 window shows 1.5 units more above and below, a 21:9 one
  // 2.67 units more on either side
  struct Sprite {
    const char* json;
    Vec2 min, max;  // the sprite's own rectangle
  } sprites[] = {
      {R"("Size": [16, 9], "RunOn": true)", {-8, -4.5f}, {8, 4.5f}},
      {R"("Size": [16.2, 2], "RunOn": true)",
       {-8.1f, -4.5f},
       {8.1f, -2.5f}},                                 // grass; its top stays
      {R"("Size": [16, 9])", {-8, -4.5f}, {8, 4.5f}},  // no RunOn
  };
  struct Window {
    int w, h;
    Vec2 view;  // the view's half size, with the cover's 0.01 to spare
  } windows[] = {
      {1024, 768, {8.01f, 6.01f}}, {2560, 1080, {10.677f, 4.51f}}, {1280, 720, {8.01f, 4.51f}}};
  for (const Sprite& sprite : sprites) {
    RenderHarness rh;
    const float y = (sprite.min.y + sprite.max.y) / 2;
    rh.h.Load(R"({"objects": [{"name": "S", "position": [0, )" + std::to_string(y) +
              R"(], "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg", )" +
              sprite.json + "}]}]}");
    const bool runOn = std::string(sprite.json).find("RunOn") != std::string::npos;
    for (const Window& w : windows) {
      SCOPED_TRACE(std::string(sprite.json) + " at " + std::to_string(w.w));
      rh.h.Rt().MainCamera().SetWindowSize(w.w, w.h);
      rh.h.Step();
      const DrawList& list = rh.h.Rt().Service<RenderQueue>().Build();
      ASSERT_FALSE(list.Vertices.empty());
      Vec2 lo = {1e9f, 1e9f}, hi = {-1e9f, -1e9f};
      for (const DrawVertex& v : list.Vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
        // the strips past the edges repeat the picture's own outermost pixels
        EXPECT_TRUE(v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1) << v.u << ", " << v.v;
      }
      auto expected = [&](float own, float view, bool reaches) {
        return runOn && reaches && std::fabs(view) > std::fabs(own) ? view : own;
      };
      EXPECT_NEAR(lo.x, expected(sprite.min.x, -w.view.x, true), 1e-3);
      EXPECT_NEAR(hi.x, expected(sprite.max.x, w.view.x, true), 1e-3);
      EXPECT_NEAR(lo.y, expected(sprite.min.y, -w.view.y, true), 1e-3);
      EXPECT_NEAR(hi.y, expected(sprite.max.y, w.view.y, sprite.max.y >= 4.45f), 1e-3);
    }
  }
}

TEST_F(QueueTest, LinesAreOneQuadPerSegmentAndCheckTheirIndex) {
  r.h.Load(R"({"objects": [{"name": "L", "components": [
    {"type": "LineRenderer", "Width": 0.2, "Points": [[0, 0], [2, 0], [2, 2]]}]}]})");
  auto* line = r.h.Get<LineRenderer>("L");
  const DrawList& list = Build();
  ASSERT_EQ(list.Batches.size(), 1u);
  EXPECT_EQ(list.Batches[0].VertexCount, 12u);
  EXPECT_EQ(list.Batches[0].MainTexture, nullptr);
  // the first point's band is 0.2 wide across the first segment
  EXPECT_NEAR(list.Vertices[0].y, 0.1f, 1e-5);
  EXPECT_NEAR(list.Vertices[5].y, -0.1f, 1e-5);
  EXPECT_THROW(line->SetPosition(3, {}), ArgumentOutOfRangeError);
  line->SetPosition(2, {4, 0, 0});
  EXPECT_EQ(line->GetPosition(2), (Vec3{4, 0, 0}));
}

TEST_F(QueueTest, TextIsSizedByItsFontSizeAndAligned) {
  r.h.Load(R"({"objects": [{"name": "T", "components": [
    {"type": "TextRenderer", "Text": "abcd", "FontSize": 0.5, "Alignment": "Left"}]}]})");
  auto* text = r.h.Get<TextRenderer>("T");
  // the blank rasterizer makes half a line height a character
  EXPECT_NEAR(text->DrawSize().x, 1.0f, 1e-4);
  EXPECT_NEAR(text->DrawSize().y, 0.5f, 1e-4);
  const DrawList& list = Build();
  ASSERT_EQ(list.Vertices.size(), 6u);
  EXPECT_NEAR(list.Vertices[0].x, 0, 1e-5);  // starts at the origin
  int before = r.raster->Texts;
  text->SetText("abcdef");
  EXPECT_EQ(r.raster->Texts, before + 1);
  Build();
  EXPECT_EQ(r.raster->Texts, before + 1) << "an unchanged text is not rasterised again";
  EXPECT_NEAR(text->DrawSize().x, 1.5f, 1e-4);
}

// The queue kept from frame to frame against one built from nothing, after each of a long run of
// random changes to the scene: made, destroyed, moved under another, shown and hidden, sorted
// again, given another picture, material, tint or alpha, seen by a moved camera.
TEST_F(QueueTest, AKeptQueueDrawsWhatAQueueBuiltAfreshDraws) {
  r.h.Reg().Add<AlphaGroup>("AlphaGroup").Field("Alpha", &AlphaGroup::Alpha);
  Runtime& rt = r.h.Rt();
  const char* pictures[] = {"art/sandbox/star.svg", "art/sandbox/bird.svg"};
  std::mt19937 random(28);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::vector<Ref<Object>> objects;  // the destroyed ones drop out
  auto make = [&](Object* parent) {
    Object* o = rt.CreateObject("O" + std::to_string(objects.size()), parent);
    o->GetTransform().SetLocalPosition({pick(9) - 4.0f, pick(5) - 2.0f, pick(3) - 1.0f});
    o->AddComponent<SpriteRenderer>()->SetSprite({pictures[pick(2)]});
    objects.push_back(o);
  };
  auto any = [&] { return objects[pick(static_cast<int>(objects.size()))].Get(); };
  for (int i = 0; i < 12; ++i) make(i > 3 ? any() : nullptr);
  auto& kept = rt.Service<RenderQueue>();
  int checked = 0;
  for (int step = 0; step < 2000; ++step) {
    std::erase_if(objects, [](const Ref<Object>& o) { return !o; });
    Object* o = objects.empty() ? nullptr : any();
    auto* sprite = o ? o->GetComponent<SpriteRenderer>() : nullptr;
    const int change = pick(13);
    if (!o || change == 0) {
      make(o && pick(2) ? o : nullptr);
    } else if (change == 1 && objects.size() > 4) {
      rt.Destroy(o);
    } else if (change == 2) {
      Object* to = any();
      o->SetParent(to == o || pick(4) == 0 ? nullptr : to, pick(2) == 0);
    } else if (change == 3) {
      o->SetActive(!o->ActiveSelf());
    } else if (change == 4 && sprite) {
      sprite->SetEnabled(!sprite->IsEnabled());
    } else if (change == 5 && sprite) {
      sprite->SortingOrder = pick(3);
    } else if (change == 6) {
      Vec3 p = o->GetTransform().LocalPosition();
      o->GetTransform().SetLocalPosition({p.x + 0.5f, p.y, pick(3) - 1.0f});
    } else if (change == 7 && sprite) {
      if (pick(2))
        sprite->GetMaterial()->Colors["_Tint"] = {0.5f, 1, 1, 1};
      else
        sprite->SetSharedMaterial(nullptr);
    } else if (change == 8 && sprite) {
      sprite->SetSprite({pictures[pick(2)]});
    } else if (change == 9 && sprite) {
      sprite->Color = {1, pick(2) ? 0.5f : 1.0f, 1, pick(3) * 0.5f};
    } else if (change == 10) {
      if (auto* g = o->GetComponent<AlphaGroup>(); g && pick(3) == 0)
        g->SetEnabled(!g->IsEnabled());
      else if (g)
        g->Alpha = pick(3) * 0.5f;
      else
        o->AddComponent<AlphaGroup>()->Alpha = 0.5f;
    } else if (change == 11) {
      rt.MainCamera().Position.x = pick(3) - 1.0f;
      rt.MainCamera().SetWindowSize(pick(2) ? 1280 : 1024, 720);
    } else if (change == 12) {
      o->GetTransform().SetLocalEulerAngles({0, 0, pick(4) * 30.0f});
    }
    if (pick(3) == 0) r.h.Step();  // removals happen at the frame's end
    if (pick(2) == 0) continue;    // sometimes several changes between two frames drawn
    const DrawList& list = kept.Build();
    RenderQueue fresh(rt);
    const DrawList& whole = fresh.Build();
    SCOPED_TRACE("after change " + std::to_string(step));
    ASSERT_EQ(list.Items, whole.Items);
    ASSERT_EQ(list.Batches.size(), whole.Batches.size());
    for (size_t b = 0; b < list.Batches.size(); ++b) {
      const DrawBatch &x = list.Batches[b], &y = whole.Batches[b];
      ASSERT_EQ(x.MainTexture, y.MainTexture);
      ASSERT_EQ(x.Mat, y.Mat);
      ASSERT_EQ(x.Overrides, y.Overrides);
      ASSERT_EQ(x.FirstVertex, y.FirstVertex);
      ASSERT_EQ(x.VertexCount, y.VertexCount);
    }
    ASSERT_EQ(list.Vertices.size(), whole.Vertices.size());
    for (size_t v = 0; v < list.Vertices.size(); ++v) {
      const DrawVertex &x = list.Vertices[v], &y = whole.Vertices[v];
      ASSERT_TRUE(x.x == y.x && x.y == y.y && x.u == y.u && x.v == y.v && x.r == y.r &&
                  x.g == y.g && x.b == y.b && x.a == y.a)
          << "vertex " << v;
    }
    ++checked;
  }
  EXPECT_GT(checked, 700);
  // most frames kept the queue: only a change of the tree walks it again
  EXPECT_LT(kept.Collections(), checked / 2);
}

TEST_F(QueueTest, MovingSortingFadingAndHidingKeepTheQueueAndStillReorderIt) {
  r.h.Reg().Add<AlphaGroup>("AlphaGroup").Field("Alpha", &AlphaGroup::Alpha);
  r.h.Load(R"({"objects": [
    {"name": "A", "position": [1, 0, 0], "components": [{"type": "SpriteRenderer", "Sprite": "art/sandbox/star.svg"}]},
    {"name": "B", "position": [2, 0, 0], "components": [{"type": "AlphaGroup"},
      {"type": "SpriteRenderer", "Sprite": "art/sandbox/bird.svg"}]}]})");
  auto& queue = r.h.Rt().Service<RenderQueue>();
  EXPECT_EQ(QuadX(Build()), (std::vector<float>{0, 0.5f}));
  const int walks = queue.Collections();
  r.h.Find("A")->GetTransform().SetLocalPosition({1, 0, 1});  // nearer: on top
  EXPECT_EQ(QuadX(Build()), (std::vector<float>{0.5f, 0}));
  r.h.Get<SpriteRenderer>("B")->SortingOrder = 1;
  EXPECT_EQ(QuadX(Build()), (std::vector<float>{0, 0.5f}));
  r.h.Get<AlphaGroup>("B")->Alpha = 0;
  EXPECT_EQ(QuadX(Build()), (std::vector<float>{0}));
  r.h.Find("A")->SetActive(false);
  EXPECT_TRUE(Build().Vertices.empty());
  r.h.Find("A")->SetActive(true);
  r.h.Get<SpriteRenderer>("A")->SetEnabled(false);
  EXPECT_TRUE(Build().Vertices.empty());
  EXPECT_EQ(queue.Collections(), walks);
  auto* a = r.h.Get<SpriteRenderer>("A");
  r.h.Find("A")->SetParent(r.h.Find("B"));
  a->SetEnabled(true);
  EXPECT_TRUE(Build().Vertices.empty()) << "under B's group, of alpha 0";
  EXPECT_EQ(queue.Collections(), walks + 1);
}

}  // namespace
}  // namespace cj
