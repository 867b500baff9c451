// SPDX-License-Identifier: MIT
// Every text of every scene, drawn in every language with the game's own font: none runs out of
// its button or the plate it stands on, none crosses a picture beside it (the chart legend's
// colour keys) or another control.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/game_components.hpp"
#include "platform/headless/harness.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/render/textures.hpp"
#include "runtime/ui/localization.hpp"
#include "runtime/ui/ui_button.hpp"
#include "shell/ui_window.hpp"

namespace cj {
namespace {

// A button's plate is rounded at its ends: a label keeps this far (world units) from the sides of
// its hit area.
constexpr float kButtonMargin = 0.2f;

struct Box {
  Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  void Add(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  // Wholly inside `outer`, give or take `slack` world units.
  bool Inside(const Box& outer, float slack = 0.02f) const {
    return min.x >= outer.min.x - slack && min.y >= outer.min.y - slack &&
           max.x <= outer.max.x + slack && max.y <= outer.max.y + slack;
  }
  // Smaller by `dx` on the left and right, by `dy` at the top and bottom.
  Box Shrunk(float dx, float dy) const {
    Box b = *this;
    b.min = b.min + Vec2{dx, dy};
    b.max = b.max - Vec2{dx, dy};
    return b;
  }
  bool Crosses(const Box& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

Box WorldBox(const Transform& t, Vec2 a, Vec2 b) {
  Box box;
  for (Vec2 c : {a, b, Vec2{a.x, b.y}, Vec2{b.x, a.y}})
    box.Add(t.TransformPoint({c.x, c.y, 0}).xy());
  return box;
}
Box TextBox(const TextRenderer& text) {
  Vec2 a, b;
  text.LocalBounds(a, b);
  return WorldBox(text.GetTransform(), a, b);
}
Box SpriteBox(const SpriteRenderer& sprite) {
  Vec2 a, b;
  sprite.LocalBounds(a, b);
  return WorldBox(sprite.GetTransform(), a, b);
}
Box HitBox(const UIButton& button) {
  const Vec2 half = button.LocalHitSize() * 0.5f;
  return WorldBox(button.GetTransform(), button.HitCenter - half, button.HitCenter + half);
}
bool IsAbove(const Object* ancestor, const Object* o) {
  for (; o; o = o->Parent())
    if (o == ancestor) return true;
  return false;
}
const Object* Root(const Object* o) {
  while (o->Parent()) o = o->Parent();
  return o;
}

// What is wrong with the texts of the objects shown now, one line each.
std::vector<std::string> Misfits(Harness& h, const std::string& where) {
  std::vector<std::string> out;
  const auto buttons = h.Rt().FindComponents<UIButton>();
  for (TextRenderer* text : h.Rt().FindComponents<TextRenderer>()) {
    if (text->GetText().empty() || !text->IsEnabled()) continue;
    const Object& o = text->GetObject();
    const Box box = TextBox(*text);
    const std::string name = where + " " + o.Path() + " \"" + text->GetText() + "\"";
    // within its button, or the plate it stands on (a child or a sibling named Plate)
    const UIButton* own = nullptr;
    for (const Object* a = &o; a && !own; a = a->Parent()) own = a->GetComponent<UIButton>();
    // (a button whose hit area is its pictures has its label on a plate)
    if (own && own->HitSize.x > 0 && !box.Inside(HitBox(*own).Shrunk(kButtonMargin, 0)))
      out.push_back(name + " runs into its button's edge");
    const Object* plate = o.FindChild("Plate");
    if (!plate && o.Parent()) plate = o.Parent()->FindChild("Plate");
    if (auto* sprite = plate ? plate->GetComponent<SpriteRenderer>() : nullptr;
        sprite && !box.Inside(SpriteBox(*sprite)))
      out.push_back(name + " runs off its plate");
    // the pictures beside it (a legend's colour keys): a picture it stands on wholly is its
    // background, one it runs partly over is in its way
    if (o.Parent())
      for (size_t i = 0; i < o.Parent()->ChildCount(); ++i) {
        const Object* sibling = o.Parent()->GetChild(i);
        if (sibling == &o || sibling == plate || !sibling->ActiveInHierarchy()) continue;
        if (auto* sprite = sibling->GetComponent<SpriteRenderer>();
            sprite && box.Crosses(SpriteBox(*sprite)) && !box.Inside(SpriteBox(*sprite), 0))
          out.push_back(name + " crosses " + sibling->Path());
      }
    // the other controls of its panel
    for (UIButton* b : buttons)
      if (b != own && b->LocalHitSize().x > 0 && Root(&b->GetObject()) == Root(&o) &&
          !IsAbove(&b->GetObject(), &o) && box.Crosses(HitBox(*b)))
        out.push_back(name + " crosses the button " + b->GetObject().Path());
  }
  return out;
}

TEST(TextFit, EveryTextFitsItsBoxInEveryLanguage) {
  std::vector<std::string> misfits;
  auto rasterizer = std::make_shared<SdlRasterizer>();
  Harness probe;
  const std::vector<std::string> languages = [&] {
    RegisterGameComponents(probe.Reg());
    probe.Rt().Service<Assets>().SetRoot(Assets::DefaultRoot());
    return probe.Rt().Service<Localization>().KnownLanguages();
  }();
  ASSERT_EQ(languages.size(), 8u);
  for (const std::string& language : languages)
    for (const char* scene : {"Welcome", "GameCuckoo", "GameTrains"}) {
      Harness h;
      RegisterGameComponents(h.Reg());
      h.Rt().Service<Assets>().SetRoot(Assets::DefaultRoot());
      h.Rt().Service<Textures>().SetRasterizer(rasterizer);
      h.Rt().Prefs().SetString("Language", language);
      h.Rt().Prefs().SetInt("NumStarts", 0);  // the tutorial and its label show
      h.Rt().Service<Localization>().SetCurrentLanguage(language);
      h.LoadScene(scene);
      h.Steps(90);
      const std::string where = language + " " + scene;
      auto found = Misfits(h, where);
      misfits.insert(misfits.end(), found.begin(), found.end());
      // the welcome screen's other panels, one after the other
      if (auto* window = h.Get<UIWindow>("Window"))
        for (int panel = 0; panel < 2; ++panel) {
          window->GoForward();
          h.Steps(90);
          found = Misfits(h, where + " panel " + std::to_string(panel + 2));
          misfits.insert(misfits.end(), found.begin(), found.end());
          if (panel > 0) continue;
          // the parents' labels in their other states: the tutorial asked for, the other hours
          for (const char* button : {"Parents/TutorialButton", "Parents/ClockButton"})
            if (auto* b = h.Get<UIButton>(button)) b->Click();
          h.Steps(5);
          found = Misfits(h, where + " panel 2, after its buttons");
          misfits.insert(misfits.end(), found.begin(), found.end());
        }
    }
  for (const std::string& m : misfits) ADD_FAILURE() << m;
}

}  // namespace
}  // namespace cj
