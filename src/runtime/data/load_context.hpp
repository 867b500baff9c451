// SPDX-License-Identifier: MIT
#pragma once
// The state of one scene or prefab load: where we are (file, object path, field) for error
// messages, and the references that are resolved once every object of the file exists.
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/errors.hpp"
#include "runtime/data/field_codec_fwd.hpp"

namespace cj {

class Object;
class Runtime;

class LoadContext {
 public:
  LoadContext(Runtime& runtime, std::string file) : _runtime(runtime), _file(std::move(file)) {}

  Runtime& GetRuntime() const { return _runtime; }
  const std::string& File() const { return _file; }
  std::string ObjectPath;  // of the object being read
  std::string FieldName;   // "Type.Field" being read
  Object* Self = nullptr;  // the object being read
  // The roots of the file being loaded: "@A/B" starts from these, then from the scene.
  std::vector<Object*> Roots;

  // The prefab files merged at the point being read, outermost first, and the files that
  // asked for this one (a prefab template read for a reference): "scene > prefab > prefab".
  std::vector<std::string> PrefabChain;
  std::vector<std::string> Enclosing;
  // How deep prefabs may nest in one another.
  static constexpr size_t kMaxPrefabDepth = 16;
  // Fails when `prefab` is already being read here (a cycle, named file by file) or nests too deep.
  void CheckPrefabChain(const std::string& prefab) const;

  // Throws the load error "<file>: <object path>: <field>: <what>", where <file> is the chain
  // "<file> > <prefab> > ..." inside a prefab.
  [[noreturn]] void Fail(const std::string& what) const;
  // "<file>: <object path>: <field>", where Fail's message begins: for lines that do not fail
  // the load (an asset that is missing).
  std::string Where() const;
  // Runs after every object of the file exists (reference resolution).
  void Defer(std::function<void()> fn);
  void RunDeferred();

  // "@Clock/HourHand" from the file's roots, "@./Needle" or "@../Dial" from `from`.
  Object* FindObject(const std::string& ref, Object* from) const;
  // `path` when Assets may open it (AssetPath's rule, no link out of the folder); fails otherwise.
  std::string CheckAssetPath(const std::string& path) const;
  // Fails unless Assets may open `file`, made from `name` (Assets::NameProblem).
  void CheckAssetName(const std::string& name, const std::string& file) const;

 private:
  Runtime& _runtime;
  std::string _file;
  std::vector<std::function<void()>> _deferred;
};

}  // namespace cj
