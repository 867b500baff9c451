// SPDX-License-Identifier: MIT
#pragma once
// Rail networks built in code for the driving tests: curves through world points.
#include <string>
#include <vector>

#include "rails/rail_curve.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/transform.hpp"

namespace cj::Rails::test {

// A curve through the world points `points` (in order: start to finish), on an object at the
// origin with uniform scale `scale`. The curves join at the next frame's start-up.
inline RailCurve* AddCurve(Runtime& rt, const std::string& name, const std::vector<Vec3>& points,
                           float scale = 1) {
  Object* o = rt.CreateObject(name);
  o->GetTransform().SetLocalScale({scale, scale, scale});
  auto* c = o->AddComponent<RailCurve>();
  for (const Vec3& p : points) c->Spline.Points.push_back(p / scale);
  for (size_t i = 0; i < points.size(); ++i) {
    Vec3 d = i + 1 < points.size() ? points[i + 1] - points[i] : points[i] - points[i - 1];
    c->Spline.Directions.push_back(d.Normalized());
  }
  c->Spline.RecalcLength();
  c->StartPoint.LocalPosition = c->Spline.Points.front();
  c->FinishPoint.LocalPosition = c->Spline.Points.back();
  return c;
}

}  // namespace cj::Rails::test
