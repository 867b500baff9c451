// SPDX-License-Identifier: MIT
#include "fx/prefab_spawner.hpp"

#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"

namespace cj {

void PrefabSpawner::OnUpdate() {
  if (_spawnDelay <= 0) return;
  // without a Prefab the counter still runs out, and the spawner stays on, idle
  if (_spawnDelay-- != 1 || !Prefab) return;
  Transform& here = GetTransform();
  Object* copy = GetRuntime().Instantiate(*Prefab, GetObject().Parent());
  // the copy keeps the template's rotation
  copy->GetTransform().SetLocalPosition(here.LocalPosition());
  copy->GetTransform().SetLocalScale(here.LocalScale());
  GetObject().SetActive(false);
}

double PrefabSpawner::NextChangeIn() const {
  // it counts frames
  return _spawnDelay > 0 ? 0 : FrameDue::kNever;
}

}  // namespace cj
