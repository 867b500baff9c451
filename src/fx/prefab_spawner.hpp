// SPDX-License-Identifier: MIT
#pragma once
// Stands in for a copy of a template: on its second frame it puts a copy of Prefab where it
// stands (under the same parent, at its local position and scale) and switches itself off.
// Waiting a frame lets the scene around it start first.
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class PrefabSpawner : public Component {
 public:
  Ref<Object> Prefab;  // "prefabs/....prefab.json" or "@Path/To/Template"

  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  int _spawnDelay = 2;  // frame steps still to wait; the copy is made as it goes from 1 to 0
};

}  // namespace cj
