// SPDX-License-Identifier: MIT
#pragma once
// A harness with the visual helpers and the render components, drawing into blank pictures.
#include "../runtime/render/render_test_support.hpp"
#include "fx/fx_components.hpp"

namespace cj {

struct FxHarness : RenderHarness {
  FxHarness() { RegisterFxComponents(h.Reg()); }
  // Loads a scene of the given objects (the inside of "objects": [...]).
  void Load(const std::string& objects) { h.Load(R"({"objects": [)" + objects + "]}"); }
};

}  // namespace cj
