// SPDX-License-Identifier: MIT
#pragma once
// Whatever holds a Box2D joint (a joint component, a finger's mouse joint). Box2D destroys a
// joint with either of its bodies; the physics world then tells the holder, which forgets it.
#include <box2d/box2d.h>

namespace cj {

class JointHolder {
 public:
  virtual ~JointHolder() = default;
  virtual void ForgetJoint(b2Joint* joint) = 0;
};

}  // namespace cj
