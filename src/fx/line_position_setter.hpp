// SPDX-License-Identifier: MIT
#pragma once
// Ties points of the object's line to scene nodes, at every physics step: point FirstIndex + i
// follows Transforms[i] (a bell rope hanging from a swinging bell). Points below FirstIndex keep
// the positions the scene gives them.
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class LineRenderer;

class LinePositionSetter : public Component {
 public:
  std::vector<Ref<Object>> Transforms;
  int FirstIndex = 1;  // the line point that follows Transforms[0]

  void OnCreate() override;
  void OnPhysicsStep() override;
  double NextChangeIn() const override;

 private:
  Ref<LineRenderer> m_LineRenderer;
};

}  // namespace cj
