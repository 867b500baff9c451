// SPDX-License-Identifier: MIT
#include "rail_baker.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "rails/endpoint.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "splines/catmull_rom_spline.hpp"
#include "splines/poly_linear_spline.hpp"

namespace cj::tools {

// Keeps the file short without losing a bit: 0.1f is written as 0.1 and not as
// 0.10000000149011612, and zero, negative zero included, as a plain 0.
nlohmann::ordered_json FloatNumber(float value) {
  if (value == 0) return 0;
  char buffer[32];
  // to_chars writes no terminator, which strtod needs, so it is added after the last character.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  *result.ptr = '\0';
  const double shortest = std::strtod(buffer, nullptr);
  // the shortest text of the float, unless reading it as a double rounds to another float
  if (static_cast<float>(shortest) == value) return shortest;
  return static_cast<double>(value);
}

nlohmann::ordered_json Vec3Json(const Vec3& v) {
  return {FloatNumber(v.x), FloatNumber(v.y), FloatNumber(v.z)};
}

namespace {

// One number fills all three axes. An array of two takes z from fill: a scale of [2, 3] with fill
// 1 becomes (2, 3, 1).
Vec3 ReadVector(const nlohmann::ordered_json& j, float fill) {
  if (j.is_number()) return {j.get<float>(), j.get<float>(), j.get<float>()};
  Vec3 v{fill, fill, fill};
  v.x = j[0].get<float>();
  v.y = j[1].get<float>();
  if (j.size() > 2) v.z = j[2].get<float>();
  return v;
}

// A single number is a turn about z, unlike in ReadVector, where it would go to all axes; hence
// the check before the call.
Quat ReadRotation(const nlohmann::ordered_json& j) {
  if (j.is_number()) return Quat::Euler(0, 0, j.get<float>());
  return Quat::Euler(ReadVector(j, 0));
}

}  // namespace

nlohmann::ordered_json RailBaker::BakeCurve(const CurveLayout& c) {
  // the game's own placement math, so that a node maps back to the same world point
  Runtime runtime;
  // A throwaway object that lends its transform. Position, rotation and scale must all be set
  // before a node is mapped through it.
  Object* placed = runtime.CreateObject(c.Name);
  Transform& t = placed->GetTransform();
  t.SetLocalPosition(c.Position);
  t.SetLocalRotation(ReadRotation(c.Rotation));
  t.SetLocalScale(ReadVector(c.Scale, 1));

  std::vector<Vec3> points;
  for (auto& p : c.Points) {
    // A vector is already local to the curve. A string names a node in world space, and at()
    // throws if the layout has no such node.
    if (auto* local = std::get_if<Vec3>(&p)) {
      points.push_back(*local);
    } else {
      points.push_back(t.InverseTransformPoint(_layout.Nodes.at(std::get<std::string>(p))));
    }
  }
  const CatmullRomSpline source(points);
  if (source.LinearLength() == 0)
    throw std::runtime_error("curve " + c.Name + ": all through points coincide");
  // One point more than pieces: a length of 2.5 spacings gives ceil(2.5) = 3 pieces and 4 points.
  // At least two points are needed for a piece at all.
  const int samples =
      c.Samples ? *c.Samples
                : std::max(2, static_cast<int>(std::ceil(source.Length() / kDefaultSpacing)) + 1);
  // pieces of one length, however long the curve: a slider's speed is then the same all along
  PolyLinearSpline spline;
  spline.BuildEvenly(source, samples);
  // the ends exactly at the through points (the curve's own value at t = 1 may differ in the
  // last bit)
  const Vec3 start = points[1], finish = points[points.size() - 2];
  spline.Points.front() = start;
  spline.Points.back() = finish;

  // Kept in world space, since ends of differently placed curves can be compared only there.
  _ends.push_back({c.Name, false, t.TransformPoint(start)});
  _ends.push_back({c.Name, true, t.TransformPoint(finish)});

  nlohmann::ordered_json jPoints = nlohmann::ordered_json::array(),
                         jDirections = nlohmann::ordered_json::array();
  for (auto& p : spline.Points) jPoints.push_back(Vec3Json(p));
  for (auto& d : spline.Directions) jDirections.push_back(Vec3Json(d));
  nlohmann::ordered_json object = {{"name", c.Name}, {"position", Vec3Json(c.Position)}};
  // A plain 0, or a plain 1 for the scale, is the default and left out; other values keep the form
  // they have in the layout.
  if (!(c.Rotation.is_number() && c.Rotation.get<float>() == 0)) object["rotation"] = c.Rotation;
  if (!(c.Scale.is_number() && c.Scale.get<float>() == 1)) object["scale"] = c.Scale;
  object["components"] = nlohmann::ordered_json::array(
      {{{"type", "RailCurve"},
        {"Spline", {{"Points", jPoints}, {"Directions", jDirections}}},
        {"StartPoint", {{"LocalPosition", Vec3Json(start)}}},
        {"FinishPoint", {{"LocalPosition", Vec3Json(finish)}}}}});
  if (DrawRails) object["children"] = RailLines(jPoints);
  return object;
}

namespace {

// Names of the line children, so that a second run replaces them.
constexpr const char* kBedName = "RailBed";
constexpr const char* kSteelName = "RailSteel";

// The points are local to the curve, so with UseWorldSpace off the line follows the curve's own
// placement.
nlohmann::ordered_json Line(const char* name, float width, const char* color, int order,
                            const nlohmann::ordered_json& points) {
  return {{"name", name},
          {"components", nlohmann::ordered_json::array({{{"type", "LineRenderer"},
                                                         {"UseWorldSpace", false},
                                                         {"Width", FloatNumber(width)},
                                                         {"Color", color},
                                                         {"SortingOrder", order},
                                                         {"Points", points}}})}};
}

bool HasRailCurve(const nlohmann::ordered_json& object) {
  if (!object.contains("components")) return false;
  for (auto& c : object["components"])
    if (c.value("type", "") == "RailCurve") return true;
  return false;
}

}  // namespace

nlohmann::ordered_json RailLines(const nlohmann::ordered_json& points) {
  // A point that does not move on from the one before in x and y (a curve can run in depth)
  // would give the line no direction there: it would end in a point.
  constexpr float kMinStep = 0.01f;
  nlohmann::ordered_json drawn = nlohmann::ordered_json::array();
  float lastX = 0, lastY = 0;
  for (auto& p : points) {
    const float x = p[0].get<float>(), y = p[1].get<float>();
    // Measured from the last point kept, not the last one read, so that small steps add up: from x
    // = 0, points at 0.004 and 0.008 are skipped and 0.012 is kept.
    if (!drawn.empty() && std::hypot(x - lastX, y - lastY) < kMinStep) continue;
    drawn.push_back(p);
    lastX = x;
    lastY = y;
  }
  // world units: wide enough to read on a view of the whole layout
  return nlohmann::ordered_json::array({Line(kBedName, 1.2f, "#9C6B45", -20, drawn),
                                        Line(kSteelName, 0.45f, "#6F6F80", -19, drawn)});
}

// Changes the objects in place and returns the number of curves drawn. It searches the children of
// objects without a RailCurve, but not those of a curve.
int AddRailLines(nlohmann::ordered_json& objects) {
  int count = 0;
  for (auto& o : objects) {
    if (HasRailCurve(o)) {
      nlohmann::ordered_json points;
      for (auto& c : o["components"])
        if (c.value("type", "") == "RailCurve") points = c["Spline"]["Points"];
      // Earlier rail lines are left out and the new ones added at the end, so repeated runs do not
      // pile them up; other children stay in order.
      nlohmann::ordered_json kept = nlohmann::ordered_json::array();
      for (auto& child : o.value("children", nlohmann::ordered_json::array())) {
        const std::string name = child.value("name", "");
        if (name != kBedName && name != kSteelName) kept.push_back(child);
      }
      for (auto& line : RailLines(points)) kept.push_back(line);
      o["children"] = kept;
      ++count;
    } else if (o.contains("children")) {
      count += AddRailLines(o["children"]);
    }
  }
  return count;
}

nlohmann::ordered_json RailBaker::Bake() {
  // Without this, a second Bake would list each end twice.
  _ends.clear();
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (auto& c : _layout.Curves) children.push_back(BakeCurve(c));
  return {{"name", _layout.Root}, {"children", children}};
}

std::vector<std::string> RailBaker::DescribeJoints() const {
  auto label = [](const BakedEnd& e) { return e.Curve + (e.Finish ? ".finish" : ".start"); };
  const float radius = Rails::Endpoint::Radius;
  std::vector<std::string> lines;
  for (size_t i = 0; i < _ends.size(); ++i) {
    std::vector<std::string> met;
    for (size_t j = 0; j < _ends.size(); ++j) {
      // A curve's own two ends are not compared, even if it closes on itself.
      if (i == j || _ends[i].Curve == _ends[j].Curve) continue;
      const float d = Vec3::Distance(_ends[i].World, _ends[j].World);
      if (d <= radius) {
        // Joints are listed from both sides, so each end's line is complete; the warning below
        // uses i < j to name a pair once.
        met.push_back(label(_ends[j]));
      } else if (d < 1 && i < j) {
        lines.push_back(fmt::format(
            "warning: {} and {} are {:.3f} apart: too far to join, close enough to look joined",
            label(_ends[i]), label(_ends[j]), d));
      }
    }
    std::string line = label(_ends[i]) + ": ";
    if (met.empty()) line += "dead end";
    for (size_t k = 0; k < met.size(); ++k) line += (k ? ", " : "") + met[k];
    if (met.size() > 2) line += "  (warning: an endpoint keeps two joints, the rest are dropped)";
    lines.push_back(line);
  }
  return lines;
}

}  // namespace cj::tools
