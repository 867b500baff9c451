#include "shell/shell_components.hpp"

#include "runtime/data/registry.hpp"
#include "shell/activator.hpp"
#include "shell/ui_window.hpp"

namespace cj {

template <>
struct EnumNames<Activator::State> {
  static constexpr std::array<const char*, 4> kNames{"Visible", "Hiding", "Hidden", "Showing"};
};

void RegisterShellComponents(Registry& r) {
  r.Add<Activator>("Activator")
      .Field("OnShow", &Activator::OnShow)
      .Field("OnHide", &Activator::OnHide)
      .Field("OnShowFinished", &Activator::OnShowFinished)
      .Field("OnHideFinished", &Activator::OnHideFinished)
      .Field("ForwardToChildren", &Activator::ForwardToChildren)
      .Field("TransitionDuration", &Activator::TransitionDuration)
      .Method("Show", &Activator::Show)
      .Method("Hide", &Activator::Hide)
      .Method("SetActive", &Activator::SetActive)
      .Method("SetInactive", &Activator::SetInactive);
  r.Add<UIWindow>("UIWindow")
      .Field("AllPanels", &UIWindow::AllPanels)
      .Method("GoForward", &UIWindow::GoForward)
      .Method("GoBackward", &UIWindow::GoBackward)
      .Method("NextTransitionState", &UIWindow::NextTransitionState);
}

}  // namespace cj
