// SPDX-License-Identifier: MIT
#include "input/tap_area.hpp"

#include "input/touch_keeper.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/core/object.hpp"
#include "runtime/physics/collider_2d.hpp"
#include "runtime/physics/physics_world.hpp"

namespace cj {

void TapArea::OnStart() {
  TouchKeeper::Listen(*this, [this](Touch& t) { OnTouchStarted(t); });
}

void TapArea::OnTouchStarted(Touch& touch) {
  const Vec2 world =
      MainCamera().ScreenToWorldPoint(Vec3(touch.Position().x, touch.Position().y, 0)).xy();
  // the hit test is made once, where the touch began
  for (Collider2D* collider : Physics().OverlapPointAll(world, LayerMask)) {
    if (&collider->GetObject() != &GetObject()) continue;
    touch.OnTap.Add(this, [this](Touch&) { Tap(); });
    return;
  }
}

}  // namespace cj
