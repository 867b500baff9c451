// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"
#include "runtime/render/render_queue.hpp"
#include "runtime/ui/localization.hpp"
#include "runtime/ui/ui_alpha.hpp"
#include "runtime/ui/ui_components.hpp"
#include "runtime/ui/ui_label.hpp"
#include "runtime/ui/ui_tools.hpp"

namespace cj {
namespace {

struct WidgetTest : ::testing::Test {
  Harness h;
  WidgetTest() {
    RegisterUiComponents(h.Reg());
    h.Rt().Service<Localization>().LoadFromText(
        R"({"EnglishUS": {"Play": "Play"}, "German": {"Play": "Spielen"}})");
  }
};

TEST_F(WidgetTest, ALabelWithAKeyFollowsTheLanguage) {
  h.Load(R"({"objects": [{"name": "L", "components": [{"type": "UILabel", "Key": "Play"}]},
    {"name": "Plain", "components": [{"type": "UILabel", "Text": "12:30"}]}]})");
  auto* label = h.Get<UILabel>("L");
  EXPECT_EQ(label->Text, "Play");
  h.Rt().Service<Localization>().SetCurrentLanguage("German");
  EXPECT_EQ(label->Text, "Spielen");
  EXPECT_EQ(h.Get<UILabel>("Plain")->Text, "12:30");
}

TEST_F(WidgetTest, AlphaAppliesToEveryRendererBelowAndAFullScreenTextureCoversTheView) {
  h.Load(R"({"objects": [{"name": "Cover", "components": [{"type": "UIAlpha", "Alpha": 0.5},
    {"type": "UITexture", "Color": [0, 0, 0, 1]}]}]})");
  h.Step();
  const DrawList& list = h.Rt().Service<RenderQueue>().Build();
  ASSERT_EQ(list.Vertices.size(), 6u);
  EXPECT_EQ(list.Vertices[0].a, 128);
  // the default camera shows 16 x 9 units around the origin
  EXPECT_LE(list.Vertices[0].x, -8);
  EXPECT_GE(list.Vertices[0].y, 4.5f);
  h.Get<UIAlpha>("Cover")->SetAlpha(0);
  EXPECT_EQ(h.Rt().Service<RenderQueue>().Build().Items, 0);
}

TEST_F(WidgetTest, SetChildrenActiveSwitchesTheDirectChildren) {
  auto roots = h.Load(R"({"objects": [{"name": "P", "children": [{"name": "A", "active": false},
    {"name": "B", "active": false, "children": [{"name": "C", "active": false}]}]}]})");
  UITools::SetChildrenActive(*roots[0]);
  EXPECT_TRUE(h.Find("P/A")->ActiveSelf());
  EXPECT_TRUE(h.Find("P/B")->ActiveSelf());
  EXPECT_FALSE(h.Find("P/B/C")->ActiveSelf());
  UITools::SetChildrenActive(*roots[0], false);
  EXPECT_FALSE(h.Find("P/A")->ActiveSelf());
}

}  // namespace
}  // namespace cj
