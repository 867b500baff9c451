// SPDX-License-Identifier: MIT
#pragma once
// Shows one direct child at a time, for looking through variants of a picture: CurrentChild is
// on, every other child off. While the debug overlay is on, a small panel at the right screen
// edge names the shown child (counting from 1) and steps to the next with "Next".
#include <string>

#include "runtime/core/component.hpp"

namespace cj {

class ChildToggler : public Component {
 public:
  int CurrentChild = 0;   // index of the child to show; out of range shows none
  float GUIPosition = 0;  // pixels from the top of the screen to the top of the panel

  static constexpr float kPanelWidth = 150;  // pixels, also its distance from the right edge

  void OnStart() override;
  void OnGUI() override;

  void UpdateToggler();
  // What "Next" does: the following child, after the last one the first.
  void Next();
  // The panel's text: the object's name and the shown child counted from 1.
  std::string Label() const;
};

}  // namespace cj
