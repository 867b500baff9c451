// SPDX-License-Identifier: MIT
#include "fx/child_toggler.hpp"

#include <imgui.h>

#include "runtime/core/object.hpp"

namespace cj {

void ChildToggler::OnStart() {
  UpdateToggler();
}

void ChildToggler::UpdateToggler() {
  Object& self = GetObject();
  for (size_t i = 0; i < self.ChildCount(); ++i)
    self.GetChild(i)->SetActive(static_cast<int>(i) == CurrentChild);
}

void ChildToggler::Next() {
  ++CurrentChild;
  // With three children, 2 steps to 3 and wraps to 0; without children the index returns to 0 as
  // well.
  if (CurrentChild >= static_cast<int>(GetObject().ChildCount())) CurrentChild = 0;
  UpdateToggler();
}

std::string ChildToggler::Label() const {
  return Name() + ": " + std::to_string(CurrentChild + 1);
}

void ChildToggler::OnGUI() {
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - kPanelWidth, GUIPosition));
  ImGui::SetNextWindowSize(ImVec2(kPanelWidth, GUIPosition + 120));
  // one panel per toggler, told apart by the component's address
  const std::string id = "##ChildToggler" + std::to_string(reinterpret_cast<uintptr_t>(this));
  // ImGui wants an End for every Begin, whatever Begin returns, so the result is not tested.
  ImGui::Begin(id.c_str(), nullptr,
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
  ImGui::Dummy(ImVec2(0, 20));
  ImGui::TextUnformatted(Label().c_str());
  if (ImGui::Button("Next")) Next();
  ImGui::End();
}

}  // namespace cj
