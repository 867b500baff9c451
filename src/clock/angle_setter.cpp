#include "clock/angle_setter.hpp"

#include <cmath>

#include "input/touch_keeper.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/input/input_state.hpp"
#include "runtime/physics/collider_2d.hpp"
#include "runtime/physics/layer_types.hpp"
#include "runtime/physics/physics_world.hpp"

namespace cj {

void AngleSetter::OnStart() {
  // otherwise the first finger would be tracked twice, once more as the mouse
  Input().SimulateMouseWithTouches = false;
  TouchKeeper* keeper = TouchKeeper::Instance();
  if (!keeper) throw InvalidOperationError(GetObject().Path() + ": AngleSetter needs a TouchKeeper in the scene");
  keeper->OnTouchStarted.Add(this, [this](Touch& t) { OnTouchStarted(t); });
}

Vec2 AngleSetter::ScreenToWorld(Vec2 screen) const {
  return MainCamera().ScreenToWorldPoint(Vec3(screen.x, screen.y, 0)).xy();
}

void AngleSetter::OnTouchStarted(Touch& touch) {
  _dragPosition = ScreenToWorld(touch.Position());
  // the hit test is made once: afterwards the finger may leave the hit area and still turns
  Collider2D* hit = Physics().OverlapPoint(_dragPosition, LayerTypes::Draggable);
  if (!hit || &hit->GetObject() != &GetObject()) return;  // a child's collider does not count
  touch.OnDrag.Add(this, [this](Touch& t) { OnTouchDragged(t); });
  touch.OnRelease.Add(this, [this](Touch& t) { OnTouchEnded(t); });
}

void AngleSetter::OnTouchDragged(Touch& touch) {
  _dragPosition = ScreenToWorld(touch.Position());
  const Vec3 pivot = GetTransform().Position();
  const float theta = std::atan2(_dragPosition.y - pivot.y, _dragPosition.x - pivot.x) * 57.29578f;
  if (Rotatee) Rotatee->GetTransform().SetEulerAngles({0, 0, theta - AngleOffset});
}

void AngleSetter::OnTouchEnded(Touch&) {}

}  // namespace cj
