// SPDX-License-Identifier: MIT
#include "runtime/ui/ui_label.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/ui/localization.hpp"

namespace cj {

void UILabel::OnLoad() {
  // Text is set before the base class loads, so TextRenderer::OnLoad already works with the
  // localised string.
  if (!Key.empty()) Text = GetRuntime().Service<Localization>().Get(Key);
  TextRenderer::OnLoad();
}

void UILabel::OnCreate() {
  // A non-zero _listener means already subscribed, which prevents a second subscription.
  if (!Key.empty() && !_listener) {
    _listener =
        GetRuntime().Service<Localization>().LanguageChanged.Add(this, [this] { Localize(); });
    Localize();
  }
}

void UILabel::OnDestroy() {
  if (_listener) GetRuntime().Service<Localization>().LanguageChanged.Remove(_listener);
}

void UILabel::Localize() {
  if (!Key.empty()) SetText(GetRuntime().Service<Localization>().Get(Key));
}

}  // namespace cj
