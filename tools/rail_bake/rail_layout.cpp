// SPDX-License-Identifier: MIT
#include "rail_layout.hpp"

#include <set>
#include <stdexcept>

namespace cj::tools {

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& where, const std::string& what) {
  throw std::runtime_error(file + ": " + where + ": " + what);
}

// Two numbers leave z at 0, so [3, 4] gives (3, 4, 0).
Vec3 ReadVec3(const nlohmann::ordered_json& j, const std::string& file, const std::string& where) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3)
    Fail(file, where, "expected [x, y] or [x, y, z]");
  float v[3] = {0, 0, 0};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) Fail(file, where, "expected numbers");
    v[i] = j[i].get<float>();
  }
  return {v[0], v[1], v[2]};
}

// Rejecting unknown keys keeps a misspelt optional key, such as "sample", from being silently
// ignored in favour of the default.
void CheckKeys(const nlohmann::ordered_json& j, std::initializer_list<const char*> allowed,
               const std::string& file, const std::string& where) {
  if (!j.is_object()) Fail(file, where, "expected an object");
  for (auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) Fail(file, where, "unknown key \"" + key + "\"");
  }
}

}  // namespace

RailLayout RailLayout::Read(const nlohmann::ordered_json& doc, const std::string& file) {
  RailLayout layout;
  CheckKeys(doc, {"root", "camera", "nodes", "curves", "objects"}, file, "layout");
  // The contains test has to come first: on a const document, operator[] with an absent key is
  // undefined behaviour.
  if (doc.contains("root")) {
    if (!doc["root"].is_string() || doc["root"].get<std::string>().empty())
      Fail(file, "root", "expected a name");
    layout.Root = doc["root"].get<std::string>();
  }
  if (doc.contains("camera")) layout.Camera = doc["camera"];
  if (doc.contains("nodes")) {
    if (!doc["nodes"].is_object()) Fail(file, "nodes", "expected an object of name: [x, y, z]");
    for (auto& [name, value] : doc["nodes"].items())
      layout.Nodes[name] = ReadVec3(value, file, "nodes." + name);
  }
  if (doc.contains("objects")) {
    if (!doc["objects"].is_array()) Fail(file, "objects", "expected an array");
    layout.Objects = doc["objects"];
  }
  if (!doc.contains("curves") || !doc["curves"].is_array() || doc["curves"].empty())
    Fail(file, "curves", "expected an array of curves");
  std::set<std::string> names;
  for (size_t i = 0; i < doc["curves"].size(); ++i) {
    const auto& j = doc["curves"][i];
    std::string where = "curves[" + std::to_string(i) + "]";
    CheckKeys(j, {"name", "position", "rotation", "scale", "points", "samples"}, file, where);
    CurveLayout c;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
      Fail(file, where, "a curve needs a name");
    c.Name = j["name"].get<std::string>();
    where = "curve " + c.Name;
    if (!names.insert(c.Name).second) Fail(file, where, "a second curve of this name");
    if (j.contains("position")) c.Position = ReadVec3(j["position"], file, where + ".position");
    if (j.contains("rotation")) {
      c.Rotation = j["rotation"];
      // Called only for its checks; the result is dropped and the JSON stays as written, so a
      // two-number array keeps two elements.
      if (!c.Rotation.is_number()) ReadVec3(c.Rotation, file, where + ".rotation");
    }
    if (j.contains("scale")) {
      c.Scale = j["scale"];
      if (!c.Scale.is_number()) ReadVec3(c.Scale, file, where + ".scale");
    }
    if (!j.contains("points") || !j["points"].is_array()) Fail(file, where, "expected \"points\"");
    for (size_t k = 0; k < j["points"].size(); ++k) {
      const auto& p = j["points"][k];
      const std::string pw = where + ".points[" + std::to_string(k) + "]";
      if (p.is_string()) {
        if (!layout.Nodes.count(p.get<std::string>()))
          Fail(file, pw, "no node \"" + p.get<std::string>() + "\"");
        // The name is stored rather than the node's position, since nodes are in world space and
        // literal points are local to the curve.
        c.Points.emplace_back(p.get<std::string>());
      } else {
        c.Points.emplace_back(ReadVec3(p, file, pw));
      }
    }
    // A Catmull-Rom segment joins the middle two of four consecutive points, so n points give n -
    // 3 segments: 4 give one, 6 give three.
    if (c.Points.size() < 4)
      Fail(file, where,
           "needs at least four control points (a guide point at each end and two through points)");
    if (j.contains("samples")) {
      // The type test guards the conversion, and a number written as 8.0 is refused because it
      // parses as floating point.
      if (!j["samples"].is_number_integer() || j["samples"].get<int>() < 2)
        Fail(file, where + ".samples", "expected a whole number of at least 2");
      c.Samples = j["samples"].get<int>();
    }
    layout.Curves.push_back(std::move(c));
  }
  return layout;
}

}  // namespace cj::tools
