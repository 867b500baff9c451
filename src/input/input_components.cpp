// SPDX-License-Identifier: MIT
#include "input/input_components.hpp"

#include "input/scene_back_key.hpp"
#include "input/tap_area.hpp"
#include "input/touch_faker.hpp"
#include "input/touch_handler.hpp"
#include "input/touch_keeper.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/physics/physics_components.hpp"

namespace cj {

void RegisterInputComponents(Registry& registry) {
  if (!registry.FirstRegistration(RegisterInputComponents)) return;
  RegisterPhysicsComponents(registry);
  registry.Add<TouchKeeper>("TouchKeeper")
      .Field("MaxTapDelay", &TouchKeeper::MaxTapDelay)
      .Field("MaxTapDistance", &TouchKeeper::MaxTapDistance);
  registry.Add<TouchFaker>("TouchFaker").Field("Enabled", &TouchFaker::Enabled);
  registry.Add<TouchHandler>("TouchHandler");
  registry.Add<SceneBackKey>("SceneBackKey")
      .Field("Scene", &SceneBackKey::Scene)
      .Field("OnBack", &SceneBackKey::OnBack)
      .Method("GoBack", &SceneBackKey::GoBack)
      .Method("Back", &SceneBackKey::Back);
  registry.Add<TapArea>("TapArea")
      .Field("LayerMask", &TapArea::LayerMask)
      .Field("OnTapped", &TapArea::OnTapped);
}

}  // namespace cj
