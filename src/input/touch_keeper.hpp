// SPDX-License-Identifier: MIT
#pragma once
// The one place where raw touches become tracked touches. Once a frame it polls its sources,
// gives every finger id one Touch while it is reported, raises OnTouchStarted on itself and the
// drag, tap and release events on the touches, and forgets touches that are gone.
#include <functional>
#include <memory>
#include <vector>

#include "input/i_touch_provider.hpp"
#include "runtime/core/component.hpp"

namespace cj {

class RealTouchProvider;
class MouseTouchProvider;

class TouchKeeper : public Component {
 public:
  TouchKeeper();
  ~TouchKeeper() override;

  // Raised once for each new touch, with the new touch.
  Touch::TouchEventDelegate OnTouchStarted;
  // The keeper of `runtime`'s scene, registered at creation; null when there is none.
  static TouchKeeper* Instance(Runtime& runtime);
  // The keeper of the running scene, for `user`; throws InvalidOperationError naming the user's
  // object and type when the scene has none.
  static TouchKeeper& For(const Component& user);
  // Calls `handler` with every touch that begins from now on, while `listener` lives. Turns off
  // the mouse made from touches, or the first finger would be tracked twice, once more as the
  // mouse. Throws as For does.
  static void Listen(Component& listener, std::function<void(Touch&)> handler);
  // Longest Duration that still counts as a tap, seconds.
  float MaxTapDelay = 0.3f;
  // Farthest a touch may go from where it came down and still tap, world units of the main
  // camera (0.4: about 3 mm on a 6.4-inch phone). A nudge of a clock hand is no tap.
  float MaxTapDistance = 0.4f;

  // Whether the touch would tap if it were lifted now: short, and never moved far.
  bool IsTap(const Touch& touch) const;

  // Appends a source unless it is already registered.
  void AddProvider(ITouchProvider* provider);
  // Removes a source if it is registered.
  void RemoveProvider(ITouchProvider* provider);

  // The tracked touch of a finger id, or null.
  Touch* FindTouch(int fingerId) const;
  size_t TrackedTouchCount() const { return _touches.size(); }

  void OnCreate() override;
  void OnUpdate() override;
  double NextChangeIn() const override;
  void OnDestroy() override;

 private:
  void Poll();
  // Raises the tap (when short) and the release of a touch that is gone.
  void Release(Touch& t);
  const Touch::Attributes* FindReport(int fingerId) const;

  std::vector<ITouchProvider*> _providers;
  // In start order, so that releases of one frame come in the order the touches began.
  std::vector<std::unique_ptr<Touch>> _touches;
  std::vector<int> _outdatedTouches;
  // This frame's reports that are still down, in the order they were polled; reused.
  std::vector<Touch::Attributes> _frameReports;
  std::unique_ptr<RealTouchProvider> _realProvider;
  std::unique_ptr<MouseTouchProvider> _mouseProvider;
};

}  // namespace cj
