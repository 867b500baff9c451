// SPDX-License-Identifier: MIT
#pragma once
// A text label. With a Key it shows that key's text in the current language and follows
// language changes; without one it shows Text.
#include "runtime/core/event.hpp"
#include "runtime/render/text_renderer.hpp"

namespace cj {

class UILabel : public TextRenderer {
 public:
  std::string Key;  // localisation key; empty: Text as it is

  void OnLoad() override;
  void OnCreate() override;
  void OnDestroy() override;
  // Shows the key's text in the current language (done on creation and language changes).
  void Localize();

 private:
  ListenerId _listener = 0;
};

}  // namespace cj
