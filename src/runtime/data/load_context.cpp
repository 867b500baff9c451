// SPDX-License-Identifier: MIT
#include "runtime/data/load_context.hpp"

#include <algorithm>

#include "runtime/core/runtime.hpp"
#include "runtime/data/assets.hpp"

namespace cj {

namespace {
std::string Chain(const std::vector<std::string>& before, const std::string& file,
                  const std::vector<std::string>& after) {
  std::string chain;
  for (const std::string& f : before) chain += f + " > ";
  chain += file;
  for (const std::string& f : after) chain += " > " + f;
  return chain;
}
}  // namespace

void LoadContext::CheckPrefabChain(const std::string& prefab) const {
  bool cycle = prefab == _file ||
               std::find(PrefabChain.begin(), PrefabChain.end(), prefab) != PrefabChain.end() ||
               std::find(Enclosing.begin(), Enclosing.end(), prefab) != Enclosing.end();
  if (cycle) Fail("prefab cycle: " + Chain(Enclosing, _file, PrefabChain) + " > " + prefab);
  // `prefab` is not in either list yet: with 15 files listed it passes as the sixteenth, with 16
  // it fails.
  if (Enclosing.size() + PrefabChain.size() >= kMaxPrefabDepth)
    Fail("prefabs nest deeper than " + std::to_string(kMaxPrefabDepth) + " files");
}

std::string LoadContext::Where() const {
  std::string where = Chain(Enclosing, _file, PrefabChain);
  if (!ObjectPath.empty()) where += ": " + ObjectPath;
  if (!FieldName.empty()) where += ": " + FieldName;
  return where;
}

void LoadContext::Fail(const std::string& what) const {
  throw LoadError(Where() + ": " + what);
}

void LoadContext::Defer(std::function<void()> fn) {
  _deferred.push_back(std::move(fn));
}

void LoadContext::RunDeferred() {
  // Calls run in the order they were queued.
  for (size_t i = 0; i < _deferred.size(); ++i) _deferred[i]();
  _deferred.clear();
}

Object* LoadContext::FindObject(const std::string& ref, Object* from) const {
  if (ref.empty() || ref[0] != '@') return nullptr;
  std::string path = ref.substr(1);
  if (path.rfind("./", 0) == 0 || path == "." || path.rfind("../", 0) == 0 || path == "..")
    return from ? from->Find(path) : nullptr;
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  // A root that has the right name but lacks the rest of the path does not end the search: later
  // roots of that name are tried, then the runtime with the whole path. "@Clock/HourHand" looks
  // for "HourHand" under each root "Clock".
  for (Object* r : Roots) {
    if (r->Name() != first) continue;
    if (slash == std::string::npos) return r;
    if (Object* o = r->Find(path.substr(slash + 1))) return o;
  }
  return _runtime.FindObject(path);
}

std::string LoadContext::CheckAssetPath(const std::string& path) const {
  if (std::string problem = _runtime.Service<Assets>().Problem(path); !problem.empty())
    Fail(problem);
  return path;
}

void LoadContext::CheckAssetName(const std::string& name, const std::string& file) const {
  if (std::string problem = _runtime.Service<Assets>().NameProblem(name, file); !problem.empty())
    Fail(problem);
}

}  // namespace cj
