// SPDX-License-Identifier: MIT
#include "fx/line_position_setter.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"
#include "runtime/render/line_renderer.hpp"

namespace cj {

void LinePositionSetter::OnCreate() {
  m_LineRenderer.Reset(GetObject().GetComponent<LineRenderer>());
}

void LinePositionSetter::OnPhysicsStep() {
  if (!m_LineRenderer)
    throw GameError(GetObject().Path() + ": LinePositionSetter needs a LineRenderer");
  LineRenderer& line = *m_LineRenderer;
  for (size_t i = 0; i < Transforms.size(); ++i) {
    Object* node = Transforms[i].Get();
    if (!node) continue;  // a node that is gone leaves its point where it was
    Vec3 p = node->GetTransform().Position();
    // a line drawn in its object's space still meets the node on screen
    if (!line.UseWorldSpace) p = GetTransform().InverseTransformPoint(p);
    line.SetPosition(FirstIndex + static_cast<int>(i), p);
  }
}

double LinePositionSetter::NextChangeIn() const {
  // the line follows its nodes, which move only while something moves them
  return FrameDue::kNever;
}

}  // namespace cj
