// SPDX-License-Identifier: MIT
#pragma once
// A handle that follows the mouse pointer and, while button 0 is held, ties the body under the
// pointer to the distance joint on its own object, so that the body is pulled along behind the
// pointer. Its hit area is the Draggable layer. It reads the mouse directly, not the touch keeper.
// Its object needs a (kinematic) Rigidbody2D for the joint to hang on.
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class DistanceJoint2D;

class Dragger : public Component {
 public:
  // The distance joint of the own object, taken before the first frame; its distance and
  // spring are set in the scene, the dragger only connects and disconnects it.
  Ref<DistanceJoint2D> joint;
  // A body is tied to the joint.
  bool isDragging = false;

  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;
  // A yellow sphere of 0.01 at the dragger and, while a body is tied, a green one at the joint's
  // anchor on that body.
  void OnDrawGizmos(Gizmos& gizmos) override;

 private:
  // Unties the body, if one is tied, and logs `message`.
  void Stop(const char* message);
};

}  // namespace cj
