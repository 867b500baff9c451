// SPDX-License-Identifier: MIT
#pragma once
// Fires OnTrigger once when this object has turned further than TriggerAngle against ObjectB,
// and arms again only once it has come back below RelaxAngle: a bell that swings to and fro
// around the trigger angle rings once per pull.
#include "runtime/core/component.hpp"
#include "runtime/core/event.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class Object;

class RelativeAngleTrigger : public Component {
 public:
  using TriggerDelegate = Event<>;

  // The reference; the angle is the smallest rotation between its rotation and this object's.
  Ref<Object> ObjectB;
  // Degrees that must be exceeded to fire.
  float TriggerAngle = 30;
  // Degrees below which the trigger arms again; kept below TriggerAngle (otherwise every frame
  // between the two angles fires).
  float RelaxAngle = 10;

  TriggerDelegate OnTrigger;

  // Raises OnTrigger now, whatever the angles; the arming is left as it is.
  void Trigger();
  // Fired and not yet armed again.
  bool IsTriggered() const { return _triggered; }
  // The angle between this object and ObjectB, degrees 0 to 180 (0 without ObjectB).
  float CurrentAngle() const;

  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  bool _triggered = false;
};

}  // namespace cj
