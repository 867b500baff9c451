// SPDX-License-Identifier: MIT
#include "runtime/ui/ui_tools.hpp"

#include "runtime/core/object.hpp"

namespace cj {

void UITools::SetChildrenActive(Object& parent, bool active) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) parent.GetChild(i)->SetActive(active);
}

}  // namespace cj
