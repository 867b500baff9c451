// SPDX-License-Identifier: MIT
#pragma once
// What the driving states work on: the locomotive and its parts.

namespace cj {
class Object;
}

namespace cj::Rails {

class EngineDriver;
class ISlider;
class Car;
class PathTracker;

struct DriverContext {
  Object* Locomotive = nullptr;
  EngineDriver* Driver = nullptr;
  // The locomotive's slider.
  ISlider* Follower = nullptr;
  Rails::Car* Car = nullptr;
  PathTracker* Tracker = nullptr;
};

}  // namespace cj::Rails
