// SPDX-License-Identifier: MIT
#pragma once
// Holds the locomotive's planned path, plans new ones with the rail graph, and steers the
// locomotive's slider along it: each time the slider runs off the end of a curve it asks
// AdvanceCurve for the next one, and the path is consumed curve by curve.
#include <optional>

#include "driving/path_constraints.hpp"
#include "driving/path_segment.hpp"
#include "rails/rail_transform.hpp"
#include "runtime/core/component.hpp"

namespace cj::Rails {

class RailGraph;

class PathTracker : public Component {
 public:
  // The planned path; its head is the segment of the curve the locomotive is on or about to
  // enter. None until the first plan.
  std::optional<PathList> Path;
  // The planner: the rail world's graph.
  RailGraph* PathFinder = nullptr;

  void OnStart() override;

  // Plans from `sourcePos` to `endPos`. With a missing position nothing changes and the answer
  // is false; otherwise Path is replaced (an empty list when nothing is found), and with
  // endOnReverse it ends at its first Reverse segment. True when Path holds a segment.
  bool GeneratePath(const RailTransformPtr& sourcePos, const RailTransformPtr& endPos,
                    PathConstraints pathConstraints);
  // The head of Path, or null.
  const PathSegment* GetFirstSegment() const;
  // The slider's curve selector: the position on the path's next curve past the end that
  // `currentPos` (progress beyond 0 to 1) has passed, or null to take the default route.
  // Throws when the path's next curve is not joined at that end.
  RailTransformPtr AdvanceCurve(const RailTransformPtr& currentPos, Direction advanceDirection);
};

}  // namespace cj::Rails
