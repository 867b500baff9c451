// SPDX-License-Identifier: MIT
#include "clock/flipcard_digit.hpp"

#include "runtime/anim/animator.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/render/renderer.hpp"

namespace cj {

namespace {
Renderer* RendererOf(const Ref<Object>& o) {
  return o ? o->GetComponent<Renderer>() : nullptr;
}

MaterialRef At(const std::vector<MaterialRef>& materials, int n) {
  // a list of the wrong length was reported at load
  if (n < 0 || n >= static_cast<int>(materials.size())) return nullptr;
  return materials[static_cast<size_t>(n)];
}
}  // namespace

// Setup mistakes are only logged; the other methods check for null and carry on with the parts
// they have.
void FlipcardDigit::OnCreate() {
  const std::string path = GetObject().Path();
  if (MaterialUps.size() != kNumDigits)
    Log().Error("{0}: FlipcardDigit.MaterialUps must hold {1} entries, not {2}", path, kNumDigits,
                MaterialUps.size());
  if (MaterialDowns.size() != kNumDigits)
    Log().Error("{0}: FlipcardDigit.MaterialDowns must hold {1} entries, not {2}", path, kNumDigits,
                MaterialDowns.size());
  if (!RendererOf(CardUp) || !RendererOf(CardDown) || !RendererOf(CardMiddle))
    Log().Error(
        "{0}: FlipcardDigit.CardUp, CardDown and CardMiddle must each name an object with a "
        "renderer",
        path);
  if (!GetObject().GetComponent<Animator>())
    Log().Error("{0}: FlipcardDigit needs an Animator on its object", path);
}

MaterialRef FlipcardDigit::Up(int n) const {
  return At(MaterialUps, n);
}
MaterialRef FlipcardDigit::Down(int n) const {
  return At(MaterialDowns, n);
}

// From 3 to 4: both halves are first set to 3 and the flap gets the top of 3; StartFlip shows the
// top of 4, FlipMiddle gives the flap the bottom of 4, and EndFlip puts that on the lower half.
void FlipcardDigit::FlipTo(int number) {
  Renderer* up = RendererOf(CardUp);
  Renderer* down = RendererOf(CardDown);
  Renderer* middle = RendererOf(CardMiddle);
  // a flip still running ends at once
  if (up && down &&
      (up->GetSharedMaterial() != Up(_targetNumber) ||
       down->GetSharedMaterial() != Down(_targetNumber))) {
    up->SetSharedMaterial(Up(_targetNumber));
    down->SetSharedMaterial(Down(_targetNumber));
  }
  // A repeated number starts no new flip, so minute events that leave this digit unchanged do not
  // restart the animation.
  if (number == _targetNumber) return;
  _targetNumber = number;
  if (middle) {
    middle->SetSharedMaterial(up ? up->GetSharedMaterial() : nullptr);
    middle->SetEnabled(false);
  }
  if (auto* animator = GetObject().GetComponent<Animator>()) animator->Play("CardFlip", 0, 0.0f);
}

void FlipcardDigit::StartFlip() {
  // the new top comes into view behind the flap, which still bears the old top
  if (Renderer* up = RendererOf(CardUp)) up->SetSharedMaterial(Up(_targetNumber));
  if (Renderer* middle = RendererOf(CardMiddle)) middle->SetEnabled(true);
}

void FlipcardDigit::FlipMiddle() {
  // past upright the flap shows the new digit's bottom
  if (Renderer* middle = RendererOf(CardMiddle)) middle->SetSharedMaterial(Down(_targetNumber));
}

// The lower half keeps the old bottom until now, when the flap that bears the new one is hidden.
void FlipcardDigit::EndFlip() {
  if (Renderer* middle = RendererOf(CardMiddle)) middle->SetEnabled(false);
  if (Renderer* down = RendererOf(CardDown)) down->SetSharedMaterial(Down(_targetNumber));
}

}  // namespace cj
