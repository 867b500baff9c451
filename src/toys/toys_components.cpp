#include "toys/toys_components.hpp"

#include "runtime/data/registry.hpp"
#include "toys/relative_angle_trigger.hpp"

namespace cj {

void RegisterToysComponents(Registry& registry) {
  registry.Add<RelativeAngleTrigger>("RelativeAngleTrigger")
      .Field("ObjectB", &RelativeAngleTrigger::ObjectB)
      .Field("TriggerAngle", &RelativeAngleTrigger::TriggerAngle)
      .Field("RelaxAngle", &RelativeAngleTrigger::RelaxAngle)
      .Method("Trigger", &RelativeAngleTrigger::Trigger);
}

}  // namespace cj
