// SPDX-License-Identifier: MIT
#include "toys/dragger.hpp"

#include "runtime/core/camera.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/gizmos.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/input/input_state.hpp"
#include "runtime/physics/collider_2d.hpp"
#include "runtime/physics/distance_joint_2d.hpp"
#include "runtime/physics/layer_types.hpp"
#include "runtime/physics/physics_world.hpp"
#include "runtime/physics/rigidbody_2d.hpp"

namespace cj {

void Dragger::OnStart() {
  joint = GetObject().GetComponent<DistanceJoint2D>();
  if (!joint)
    throw InvalidOperationError(GetObject().Path() +
                                ": Dragger needs a DistanceJoint2D on its object");
}

void Dragger::OnUpdate() {
  const Vec2 mouse = Input().MousePosition();
  const Vec3 p = MainCamera().ScreenToWorldPoint(Vec3(mouse.x, mouse.y, 0));
  Transform& t = GetTransform();
  t.SetPosition({p.x, p.y, t.Position().z});
  if (!Input().GetMouseButton(0)) return Stop("Drag stopped");
  // a hit area without a body (a clock hand) is nothing to pull
  Rigidbody2D* body = nullptr;
  // Colliders without a body are passed over, so one lying over a draggable body doesn't hide it.
  for (Collider2D* c : Physics().OverlapPointAll(p.xy(), LayerTypes::Draggable))
    if ((body = c->AttachedRigidbody())) break;
  if (!body) return Stop("Drag out of bounds - stopped");
  if (isDragging || !joint) return;  // the tied body stays, even under another one
  joint->ConnectedBody = body;
  // Kept in the body's own coordinates, so the grabbed spot stays the same as the body moves and
  // turns.
  joint->ConnectedAnchor = body->WorldToLocal(p.xy());
  isDragging = true;
  Log().Info("Drag started");
}

double Dragger::NextChangeIn() const {
  // it follows the mouse, whose button keeps the frames going while down
  return FrameDue::kNever;
}

void Dragger::Stop(const char* message) {
  // OnUpdate calls this on every frame without a press or a body, so this check limits the log to
  // one message per drag.
  if (!isDragging) return;
  if (joint) joint->ConnectedBody.Reset();
  isDragging = false;
  Log().Info(message);
}

void Dragger::OnDrawGizmos(Gizmos& gizmos) {
  gizmos.DrawWireSphere(GetTransform().Position(), 0.01f, Color{1, 0.92f, 0.016f});
  Rigidbody2D* body = joint ? joint->ConnectedBody.Get() : nullptr;
  if (!isDragging || !body) return;
  const Vec2 anchor = body->LocalToWorld(joint->ConnectedAnchor);
  gizmos.DrawWireSphere({anchor.x, anchor.y, GetTransform().Position().z}, 0.01f, Color{0, 1, 0});
}

}  // namespace cj
