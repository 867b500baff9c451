// SPDX-License-Identifier: MIT
#pragma once
// Builds scenes and prefabs from their JSON files. A bad file fails the whole load with one error
// that names the file, the object path and the field; nothing of a failed scene starts.
#include <map>
#include <string>
#include <vector>

#include "runtime/data/load_context.hpp"

namespace cj {

class Assets;
class Registry;

class SceneLoader {
 public:
  explicit SceneLoader(Runtime& runtime);

  // Reads scenes/index.json into the scene list, and makes this loader the runtime's way of
  // building scenes.
  void Install();
  // Builds scenes/<name>.scene.json (the runtime calls this at the end of a frame).
  void BuildScene(const std::string& name);
  // Builds a scene from a parsed document; `file` names it in error messages.
  std::vector<Object*> BuildSceneJson(const Json& doc, const std::string& file);
  // A prefab file built under `parent` now, its components made at once (they start next
  // frame); a bad file throws, with nothing of it left behind.
  Object* BuildPrefab(const std::string& path, Object* parent);
  // The inactive template of a prefab file, built once and kept across scenes.
  Object* PrefabTemplate(const std::string& path, LoadContext& ctx);
  // A module's own top-level key of scene files ("physics": {...}): `read` gets its value, or
  // null when the scene has none, once for every scene built.
  using SettingsReader = std::function<void(const Json* value, LoadContext& ctx)>;
  void AddSettings(const std::string& key, SettingsReader read) {
    _settings[key] = std::move(read);
  }

 private:
  Object* BuildObject(const Json& j, Object* parent, LoadContext& ctx);
  void ReadCamera(const Json& j, LoadContext& ctx);
  Json MergedPrefab(const Json& instance, LoadContext& ctx);

  Runtime& _runtime;
  Object* _templates = nullptr;
  std::map<std::string, Object*> _prefabTemplates;
  std::map<std::string, SettingsReader> _settings;
};

}  // namespace cj
