// SPDX-License-Identifier: MIT
#pragma once
// The car templates of a train, head first; the locomotive's template carries a driver.
#include <vector>

#include "runtime/core/object.hpp"
#include "runtime/core/ref.hpp"
#include "runtime/data/field_codec_fwd.hpp"

namespace cj::Rails {

class TrainDescription {
 public:
  // Objects to copy (in-scene templates or prefab files), each with a Car and a slider component.
  std::vector<Ref<Object>> Cars;

  static void Fields(FieldTable<TrainDescription>& t);
};

}  // namespace cj::Rails
