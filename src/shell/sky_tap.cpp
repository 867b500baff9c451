// SPDX-License-Identifier: MIT
#include "shell/sky_tap.hpp"

#include "input/touch_keeper.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/physics/physics_world.hpp"
#include "runtime/render/particle_system.hpp"
#include "runtime/ui/ui_button.hpp"

namespace cj {

void SkyTap::OnStart() {
  TouchKeeper::Listen(*this, [this](Touch& t) { OnTouchStarted(t); });
}

bool SkyTap::OnAButton(Vec2 screen) const {
  for (auto& root : GetRuntime().Roots())
    for (UIButton* button : root->GetComponentsInChildren<UIButton>())
      if (button->Interactable && button->HitTestScreen(screen)) return true;
  return false;
}

void SkyTap::OnTouchStarted(Touch& touch) {
  const Vec2 world = MainCamera().ScreenToWorld(touch.Position());
  if (world.x < AreaMin.x || world.y < AreaMin.y || world.x > AreaMax.x || world.y > AreaMax.y)
    return;
  // a button answers its own taps, and a toy or the clock (anything with a collider) its own
  const int mask = WallLayer >= 0 && WallLayer < 32 ? ~(1 << WallLayer) : ~0;
  if (OnAButton(touch.Position()) || !Physics().OverlapPointAll(world, mask).empty()) return;
  touch.OnTap.Add(this, [this, world](Touch&) {
    if (ParticleSystem* sparkles = Sparkles.Get()) {
      sparkles->GetTransform().SetPosition({world.x, world.y, 0});
      sparkles->Emit(Count);
    }
    OnTapped.Invoke(GetRuntime());
  });
}

}  // namespace cj
