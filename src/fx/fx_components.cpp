// SPDX-License-Identifier: MIT
#include "fx/fx_components.hpp"

#include "fx/child_indexed_enabler.hpp"
#include "fx/child_toggler.hpp"
#include "fx/event_proxy.hpp"
#include "fx/highlight_animator.hpp"
#include "fx/line_position_setter.hpp"
#include "fx/material_flipper.hpp"
#include "fx/number_effects.hpp"
#include "fx/particle_burster.hpp"
#include "fx/prefab_spawner.hpp"
#include "fx/tint_mask_properties.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/render/line_renderer.hpp"
#include "runtime/render/particle_system.hpp"
#include "runtime/render/render_components.hpp"

namespace cj {

void RegisterFxComponents(Registry& registry) {
  if (!registry.FirstRegistration(RegisterFxComponents)) return;
  // references to particle systems and lines need their types registered
  RegisterRenderComponents(registry);
  registry.Add<HighlightAnimator>("HighlightAnimator")
      .Field("Speed", &HighlightAnimator::Speed)
      .Field("Delay", &HighlightAnimator::Delay)
      .Field("StartPhase", &HighlightAnimator::StartPhase)
      .Field("EndPhase", &HighlightAnimator::EndPhase)
      .Field("RedrawRate", &HighlightAnimator::RedrawRate);
  registry.Add<TintMaskProperties>("TintMaskProperties")
      .Field("TintMaskTexture", &TintMaskProperties::TintMaskTexture);
  registry.Add<MaterialFlipper>("MaterialFlipper")
      .Field("FlipTo", &MaterialFlipper::FlipTo)
      .Method("Flip", &MaterialFlipper::Flip);
  registry.Add<NumberEffects>("NumberEffects")
      .Field("ActivationEffect", &NumberEffects::ActivationEffect)
      .Method("PlayActivate", &NumberEffects::PlayActivate);
  registry.Add<ParticleBurster>("ParticleBurster")
      .Field("System", &ParticleBurster::System)
      .Field("EmitCount", &ParticleBurster::EmitCount)
      .Method("Burst", &ParticleBurster::Burst);
  registry.Add<PrefabSpawner>("PrefabSpawner").Field("Prefab", &PrefabSpawner::Prefab);
  registry.Add<EventProxy>("EventProxy")
      .Field("Delegates", &EventProxy::Delegates)
      .Method("TriggerAll", &EventProxy::TriggerAll);
  registry.Add<ChildIndexedEnabler>("ChildIndexedEnabler")
      .Field("SourceExpression", &ChildIndexedEnabler::SourceExpression)
      .Field("TargetFormat", &ChildIndexedEnabler::TargetFormat);
  registry.Add<ChildToggler>("ChildToggler")
      .Field("CurrentChild", &ChildToggler::CurrentChild)
      .Field("GUIPosition", &ChildToggler::GUIPosition)
      .Method("UpdateToggler", &ChildToggler::UpdateToggler)
      .Method("Next", &ChildToggler::Next);
  registry.Add<LinePositionSetter>("LinePositionSetter")
      .Field("Transforms", &LinePositionSetter::Transforms)
      .Field("FirstIndex", &LinePositionSetter::FirstIndex);
}

}  // namespace cj
