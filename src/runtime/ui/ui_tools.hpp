// SPDX-License-Identifier: MIT
#pragma once
// Small helpers of the UI toolkit.
namespace cj {

class Object;

class UITools {
 public:
  // Switches every direct child of `parent` on or off.
  static void SetChildrenActive(Object& parent, bool active = true);
};

}  // namespace cj
