// SPDX-License-Identifier: MIT
#include "runtime/anim/anim_components.hpp"

#include "runtime/anim/animator.hpp"
#include "runtime/data/type_builder.hpp"

namespace cj {

void RegisterAnimComponents(Registry& registry) {
  if (!registry.FirstRegistration(RegisterAnimComponents)) return;
  // content may drive an animator by name (a callback list that sets a trigger or plays a state)
  registry.Add<Animator>("Animator")
      .Field("Controller", &Animator::Controller)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("SetSpeed", &Animator::SetSpeed);
}

}  // namespace cj
