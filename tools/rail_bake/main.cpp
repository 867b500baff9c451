// SPDX-License-Identifier: MIT
// rail-bake: turns a rail layout into rail curves in a scene or prefab file.
//   rail-bake LAYOUT -o OUTPUT [--draw-rails]
//   rail-bake --add-rail-lines SCENE
// A scene OUTPUT that exists keeps its other objects: the curves' root object (and any object of
// the layout's "objects" with the same name) is replaced in place, or added at the end.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "rail_baker.hpp"
#include "rail_layout.hpp"

namespace {

// Failures leave as runtime_error with the path in front, so that main can print one line for
// them. ordered_json keeps the keys in file order, so a scene that is read and written back is not
// reshuffled.
nlohmann::ordered_json ReadJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": can't open");
  try {
    return nlohmann::ordered_json::parse(in);
  } catch (const nlohmann::ordered_json::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

// The first object with the same name is replaced where it stands. A missing name counts as "", so
// an object without a name replaces the first other one without.
void Put(nlohmann::ordered_json& objects, const nlohmann::ordered_json& object) {
  for (auto& o : objects)
    if (o.value("name", "") == object.value("name", "")) {
      o = object;
      return;
    }
  objects.push_back(object);
}

// Indented like the hand-written scenes: objects open, short arrays of numbers on one line.
void Pretty(const nlohmann::ordered_json& j, std::ostream& out, int indent) {
  // The opening bracket gets no padding, since the caller has already written the start of that
  // line; pad is for the closing bracket and inner for the members.
  const std::string pad(indent, ' '), inner(indent + 2, ' ');
  if (j.is_object() && !j.empty()) {
    out << "{\n";
    size_t i = 0;
    for (auto& [key, value] : j.items()) {
      out << inner << nlohmann::ordered_json(key).dump() << ": ";
      Pretty(value, out, indent + 2);
      out << (++i < j.size() ? ",\n" : "\n");
    }
    out << pad << "}";
  } else if (j.is_array() && !j.empty() && !(j.size() <= 4 && j[0].is_primitive())) {
    // Arrays with more than four elements, or whose first element is itself an array or object,
    // take one line per element: a list of points opens, while each point such as [0, 0, 15] stays
    // on one line.
    out << "[\n";
    for (size_t i = 0; i < j.size(); ++i) {
      out << inner;
      Pretty(j[i], out, indent + 2);
      out << (i + 1 < j.size() ? ",\n" : "\n");
    }
    out << pad << "]";
  } else if (j.is_array() && !j.empty()) {
    out << "[";
    for (size_t i = 0; i < j.size(); ++i) out << (i ? ", " : "") << j[i].dump();
    out << "]";
  } else {
    // Numbers, strings and the like, and also empty objects and arrays, which come out as {} and
    // [].
    out << j.dump();
  }
}

// The size check comes first because the unsigned subtraction would wrap around for a string
// shorter than the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void WriteFile(const nlohmann::ordered_json& out, const std::string& outputPath) {
  // Written beside the target and renamed at the end, so a failure while writing leaves the old
  // file as it was.
  const std::string temporary = outputPath + ".tmp";
  {
    std::ofstream file(temporary);
    if (!file) throw std::runtime_error(outputPath + ": can't write");
    Pretty(out, file, 0);
    file << "\n";
    // Flushing here brings out write errors, such as a full disk, before the rename. The block
    // then closes the file.
    if (!file.flush()) throw std::runtime_error(outputPath + ": can't write");
  }
  std::filesystem::rename(temporary, outputPath);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Bakes a rail layout into rail curves of a scene or prefab file"};
  std::string layoutPath, outputPath, linesPath;
  bool quiet = false, drawRails = false;
  app.add_option("layout", layoutPath, "The rail layout (JSON)")->check(CLI::ExistingFile);
  app.add_option("-o,--output", outputPath,
                 "The scene (.scene.json) or prefab (.prefab.json) to write");
  app.add_flag("-q,--quiet", quiet, "Do not list the joints");
  app.add_flag("--draw-rails", drawRails,
               "Give each curve line children that draw its rails (sleepers and steel)");
  app.add_option("--add-rail-lines", linesPath,
                 "Instead of baking: give every RailCurve of this existing scene or prefab the "
                 "line children of --draw-rails, replacing earlier ones")
      ->check(CLI::ExistingFile)
      ->excludes("layout")
      ->excludes("--output");
  // On a parse error or --help this macro returns from main with the parser's exit code.
  CLI11_PARSE(app, argc, argv);
  try {
    if (!linesPath.empty()) {
      nlohmann::ordered_json scene = ReadJson(linesPath);
      if (!scene.is_object()) throw std::runtime_error(linesPath + ": not a scene or prefab");
      // A prefab is a single object without "objects", so it is wrapped in an array of one and
      // unwrapped below. AddRailLines changes this copy, which therefore has to be put back.
      nlohmann::ordered_json objects =
          scene.contains("objects") ? scene["objects"] : nlohmann::ordered_json::array({scene});
      const int count = cj::tools::AddRailLines(objects);
      if (scene.contains("objects")) {
        scene["objects"] = objects;
      } else {
        scene = objects[0];
      }
      WriteFile(scene, linesPath);
      std::cout << "drew the rails of " << count << " curves in " << linesPath << "\n";
      return 0;
    }
    // Checked here and not by the parser, because --add-rail-lines needs neither of the two.
    if (layoutPath.empty() || outputPath.empty())
      throw std::runtime_error("needs a layout and -o OUTPUT (or --add-rail-lines SCENE)");
    const auto layout = cj::tools::RailLayout::Read(ReadJson(layoutPath), layoutPath);
    cj::tools::RailBaker baker(layout);
    baker.DrawRails = drawRails;
    nlohmann::ordered_json root = baker.Bake();
    nlohmann::ordered_json out;
    if (EndsWith(outputPath, ".prefab.json")) {
      out = root;
    } else {
      out = std::filesystem::exists(outputPath) ? ReadJson(outputPath)
                                                : nlohmann::ordered_json::object();
      if (!out.is_object()) throw std::runtime_error(outputPath + ": not a scene");
      // A layout without a camera leaves the scene's own camera alone.
      if (layout.Camera) out["camera"] = *layout.Camera;
      if (!out.contains("objects")) out["objects"] = nlohmann::ordered_json::array();
      Put(out["objects"], root);
      for (auto& o : layout.Objects) Put(out["objects"], o);
    }
    WriteFile(out, outputPath);
    // DescribeJoints reads the ends that Bake has collected, so it has to come after it.
    if (!quiet)
      for (auto& line : baker.DescribeJoints()) std::cout << line << "\n";
    std::cout << "wrote " << layout.Curves.size() << " curves to " << outputPath << "\n";
  } catch (const std::exception& e) {
    std::cerr << "rail-bake: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
