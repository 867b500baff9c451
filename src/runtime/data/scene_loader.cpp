// SPDX-License-Identifier: MIT
#include "runtime/data/scene_loader.hpp"

#include "runtime/core/camera.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/data/field_codec.hpp"
#include "runtime/data/registry.hpp"

namespace cj {

SceneLoader::SceneLoader(Runtime& runtime) : _runtime(runtime) {}

// The builder set here holds a plain pointer to this loader, so the loader must stay alive and in
// place for as long as the runtime may build scenes.
void SceneLoader::Install() {
  // scenes can be built even when the list fails: --scene still opens one
  _runtime.SetSceneBuilder([this](Runtime&, const std::string& name) { BuildScene(name); });
  auto& assets = _runtime.Service<Assets>();
  if (assets.Exists("scenes/index.json")) {
    const Json& list = assets.JsonFile("scenes/index.json");
    std::vector<std::string> names;
    if (!list.is_array()) throw LoadError("scenes/index.json: expected an array of scene names");
    LoadContext ctx(_runtime, "scenes/index.json");
    for (size_t i = 0; i < list.size(); ++i) {
      // Errors name the entry by its index: the third one is "[2]".
      ctx.FieldName = "[" + std::to_string(i) + "]";
      SceneName name;
      FieldCodec<SceneName>::Read(list[i], name, ctx);
      if (name.Empty()) ctx.Fail("expected a scene name");
      names.push_back(std::move(name.Name));
    }
    // Reached only when every entry has passed, so a bad list leaves the runtime's scene list as
    // it was.
    _runtime.Scenes().SetSceneList(std::move(names));
  }
}

void SceneLoader::BuildScene(const std::string& name) {
  std::string file = SceneName::File(name);
  auto& assets = _runtime.Service<Assets>();
  // The name is checked before the file is looked up, so a malformed name is reported as such and
  // not as a missing scene.
  if (std::string problem = assets.NameProblem(name, file); !problem.empty())
    throw LoadError("scene \"" + name + "\": " + problem);
  if (!assets.Exists(file)) throw LoadError(file + ": no such scene");
  BuildSceneJson(assets.JsonFile(file), file);
}

std::vector<Object*> SceneLoader::BuildSceneJson(const Json& doc, const std::string& file) {
  LoadContext ctx(_runtime, file);
  if (!doc.is_object())
    ctx.Fail("expected a scene object with \"objects\", got " + JsonTypeName(doc));
  // Keys are checked before the batch opens, so a misspelled one fails before anything is created.
  // A module's key counts as known only if AddSettings ran before this build.
  for (auto& [key, value] : doc.items()) {
    if (key != "camera" && key != "objects" && !_settings.count(key)) {
      ctx.FieldName = key;
      ctx.Fail("unknown field");
    }
  }
  // From here the batch is closed in one of two ways: EndBatch on success, or AbandonBatch with
  // the roots made so far when a LoadError passes through.
  _runtime.BeginBatch();
  try {
    if (doc.contains("camera")) ReadCamera(doc["camera"], ctx);
    if (doc.contains("objects")) {
      const Json& objects = doc["objects"];
      ctx.FieldName = "objects";
      if (!objects.is_array()) ctx.Fail("expected an array, got " + JsonTypeName(objects));
      ctx.FieldName.clear();
      // each root adds itself to ctx.Roots as soon as it exists
      for (auto& o : objects) BuildObject(o, nullptr, ctx);
    }
    ctx.ObjectPath.clear();
    ctx.FieldName.clear();
    // Deferred work waits until every root and its children exist, so it doesn't depend on the
    // order of objects in the file.
    ctx.RunDeferred();
    // Every registered reader runs, in key order, even when the scene lacks its key; the null lets
    // a module notice that and not keep the last scene's settings by accident.
    for (auto& [key, read] : _settings) {
      ctx.ObjectPath = key;
      read(doc.contains(key) ? &doc[key] : nullptr, ctx);
    }
    ctx.ObjectPath.clear();
  } catch (const LoadError&) {
    _runtime.AbandonBatch(ctx.Roots);
    throw;
  }
  _runtime.EndBatch();
  return ctx.Roots;
}

// Writes straight into the main camera. A key the scene leaves out keeps the value the camera
// already has.
void SceneLoader::ReadCamera(const Json& j, LoadContext& ctx) {
  ctx.ObjectPath = "camera";
  if (!j.is_object()) ctx.Fail("expected an object, got " + JsonTypeName(j));
  Camera& cam = _runtime.MainCamera();
  for (auto& [key, value] : j.items()) {
    ctx.FieldName = key;
    if (key == "position") {
      FieldCodec<Vec2>::Read(value, cam.Position, ctx);
    } else if (key == "size") {
      FieldCodec<Vec2>::Read(value, cam.DesignSize, ctx);
      // Both sides must be above zero: a size of 1280 by 0 is refused.
      if (cam.DesignSize.x <= 0 || cam.DesignSize.y <= 0) ctx.Fail("size must be positive");
    } else if (key == "background") {
      FieldCodec<Color>::Read(value, cam.Background, ctx);
    } else {
      ctx.Fail("unknown field");
    }
  }
  ctx.FieldName.clear();
}

namespace {
// Instance values win; components merge into the prefab's component of the same type;
// children merge by name, new ones are appended.
void MergeInto(Json& base, const Json& over) {
  // An example: a prefab component {"type": "A", "x": 1, "y": 2} under an instance's {"type": "A",
  // "x": 5} ends with x 5 and y 2.
  for (auto& [key, value] : over.items()) {
    if (key == "components" && base.contains("components") && value.is_array()) {
      for (auto& comp : value) {
        bool merged = false;
        for (auto& b : base["components"])
          if (b.value("type", "") == comp.value("type", "")) {
            // Fields are replaced whole, with no merging inside a nested array or object. If the
            // prefab has two components of this type, the first one takes the values.
            for (auto& [k, v] : comp.items()) b[k] = v;
            merged = true;
            break;
          }
        if (!merged) base["components"].push_back(comp);
      }
    } else if (key == "children" && base.contains("children") && value.is_array()) {
      for (auto& child : value) {
        bool merged = false;
        // A child without a name counts as named "", so it merges into the first unnamed child of
        // the prefab.
        for (auto& b : base["children"])
          if (b.value("name", "") == child.value("name", "")) {
            MergeInto(b, child);
            merged = true;
            break;
          }
        if (!merged) base["children"].push_back(child);
      }
    } else {
      // Also taken when the prefab has no such list, or when the instance's value is not an array;
      // BuildObject then refuses the wrong kind of value.
      base[key] = value;
    }
  }
}
}  // namespace

Json SceneLoader::MergedPrefab(const Json& instance, LoadContext& ctx) {
  std::string path = ctx.CheckAssetPath(instance["prefab"].get<std::string>());
  Json base;
  try {
    // base is a separate value, so the merge below does not touch the document that Assets hands
    // out. Failures are raised again through ctx to add the place of the instance.
    base = _runtime.Service<Assets>().JsonFile(path);
  } catch (const LoadError& e) {
    ctx.Fail(std::string("prefab: ") + e.what());
  }
  if (!base.is_object()) ctx.Fail("prefab " + path + " must hold one object");
  Json over = instance;
  // The key has done its work. Left in, it would reach the field loop of BuildObject and be
  // refused as unknown.
  over.erase("prefab");
  MergeInto(base, over);
  return base;
}

Object* SceneLoader::BuildObject(const Json& jIn, Object* parent, LoadContext& ctx) {
  std::string parentPath = parent ? parent->Path() : "";
  if (!jIn.is_object()) {
    ctx.ObjectPath = parentPath;
    ctx.FieldName = "children";
    ctx.Fail("expected an object, got " + JsonTypeName(jIn));
  }
  Json merged;
  const Json* jp = &jIn;
  // the prefab files this object is read from, for error lines and cycles; left when it is built
  struct LeavePrefab {
    LoadContext* ctx = nullptr;
    ~LeavePrefab() {
      if (ctx) ctx->PrefabChain.pop_back();
    }
  } leave;
  if (jIn.contains("prefab")) {
    ctx.ObjectPath = parentPath + (parent ? "/" : "") + jIn.value("name", "?");
    ctx.FieldName = "prefab";
    if (!jIn["prefab"].is_string()) ctx.Fail("expected a prefab path");
    std::string path = jIn["prefab"].get<std::string>();
    ctx.CheckPrefabChain(path);
    merged = MergedPrefab(jIn, ctx);
    jp = &merged;
    ctx.PrefabChain.push_back(path);
    leave.ctx = &ctx;
  }
  const Json& j = *jp;
  std::string name = "Object";
  if (j.contains("name")) {
    ctx.ObjectPath = parentPath;
    ctx.FieldName = "name";
    FieldCodec<std::string>::Read(j["name"], name, ctx);
  }
  Object* obj = _runtime.CreateObject(name, parent);
  // a root is tracked at once so that a failure further down can throw it away
  if (!parent) ctx.Roots.push_back(obj);  // a new object: never among the roots already
  ctx.ObjectPath = obj->Path();
  ctx.Self = obj;
  Transform& t = obj->GetTransform();
  for (auto& [key, value] : j.items()) {
    ctx.FieldName = key;
    if (key == "name" || key == "components" || key == "children") continue;
    if (key == "active") {
      bool active = true;
      FieldCodec<bool>::Read(value, active, ctx);
      obj->SetActive(active);
    } else if (key == "position") {
      Vec3 p;
      FieldCodec<Vec3>::Read(value, p, ctx);
      t.SetLocalPosition(p);
    } else if (key == "rotation") {
      Quat q;
      FieldCodec<Quat>::Read(value, q, ctx);
      t.SetLocalRotation(q);
    } else if (key == "scale") {
      Vec3 s = Vec3::One();
      if (value.is_number()) {
        float f = ReadFiniteNumber<float>(value, ctx);
        s = {f, f, f};
      } else {
        FieldCodec<Vec3>::Read(value, s, ctx);
      }
      t.SetLocalScale(s);
    } else if (key == "layer") {
      FieldCodec<int>::Read(value, obj->Layer, ctx);
      if (obj->Layer < 0 || obj->Layer > 31) ctx.Fail("layer must be 0 to 31");
    } else {
      ctx.Fail("unknown field");
    }
  }
  auto& registry = _runtime.Service<Registry>();
  if (j.contains("components")) {
    ctx.FieldName = "components";
    const Json& comps = j["components"];
    if (!comps.is_array()) ctx.Fail("expected an array, got " + JsonTypeName(comps));
    for (auto& cj : comps) {
      ctx.ObjectPath = obj->Path();
      ctx.Self = obj;
      ctx.FieldName = "components";
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
        ctx.Fail("each component needs a \"type\"");
      std::string typeName = cj["type"].get<std::string>();
      const ComponentType* type = registry.Find(typeName);
      ctx.FieldName = typeName;
      if (!type) ctx.Fail("unknown component type");
      Component* c = obj->AddComponent(type->Make());
      bool enabled = true;
      if (cj.contains("enabled")) {
        ctx.FieldName = typeName + ".enabled";
        FieldCodec<bool>::Read(cj["enabled"], enabled, ctx);
      }
      ReadFields(type->Fields, *c, cj, ctx, typeName + ".", {"type", "enabled"});
      if (!enabled) c->SetEnabled(false);
    }
  }
  if (j.contains("children")) {
    ctx.FieldName = "children";
    if (!j["children"].is_array())
      ctx.Fail("expected an array, got " + JsonTypeName(j["children"]));
    for (auto& ch : j["children"]) BuildObject(ch, obj, ctx);
  }
  return obj;
}

Object* SceneLoader::BuildPrefab(const std::string& path, Object* parent) {
  // its error lines begin with the object that asked for it: "Voices > prefabs/..."
  LoadContext ctx(_runtime, parent ? parent->Path() : std::string("(scene)"));
  const size_t before = parent ? parent->ChildCount() : 0;
  _runtime.BeginBatch();
  try {
    Object* root = BuildObject(Json{{"prefab", path}}, parent, ctx);
    ctx.Roots = {root};
    ctx.RunDeferred();
  } catch (const LoadError&) {
    // what was made of it goes without a step: a root is among ctx.Roots, a child is the last
    if (parent && parent->ChildCount() > before) ctx.Roots = {parent->GetChild(before)};
    _runtime.AbandonBatch(ctx.Roots);
    throw;
  }
  _runtime.EndBatch();
  return ctx.Roots.front();
}

Object* SceneLoader::PrefabTemplate(const std::string& pathIn, LoadContext& outer) {
  std::string path = outer.CheckAssetPath(pathIn);
  auto it = _prefabTemplates.find(path);
  // A cached template that is no longer alive is built again below and its entry replaced.
  if (it != _prefabTemplates.end() && it->second->IsAlive()) return it->second;
  if (!_templates || !_templates->IsAlive()) {
    _templates = _runtime.CreateObject("[Templates]");
    _templates->SetActive(false);
    _runtime.KeepAcrossScenes(_templates);
  }
  outer.CheckPrefabChain(path);
  Json doc;
  try {
    doc = _runtime.Service<Assets>().JsonFile(path);
  } catch (const LoadError& e) {
    outer.Fail(e.what());
  }
  LoadContext ctx(_runtime, path);
  // a template read for a reference carries the files around it: errors and cycles name them
  ctx.Enclosing = outer.Enclosing;
  // The order runs from outermost to innermost: a scene S with an instance of prefab A, whose
  // field refers to prefab B, gives S, A for the load of B.
  ctx.Enclosing.push_back(outer.File());
  ctx.Enclosing.insert(ctx.Enclosing.end(), outer.PrefabChain.begin(), outer.PrefabChain.end());
  // Counts the templates already under the holder, so that the cleanup can tell them from those
  // added by this load.
  size_t kept = 0;
  while (_templates->GetChild(kept)) ++kept;
  Object* root = nullptr;
  try {
    root = BuildObject(doc, _templates, ctx);
    // BuildObject records only objects without a parent as roots, and this one sits under the
    // holder, so it is entered by hand before the deferred work runs.
    ctx.Roots = {root};
    ctx.RunDeferred();
  } catch (const LoadError&) {
    // a template that failed half-way is thrown away, not kept across scenes
    std::vector<Object*> made;
    // The objects are gathered first and destroyed afterwards, so the walk by index doesn't depend
    // on how destroying changes the child list.
    for (size_t i = kept; Object* o = _templates->GetChild(i); ++i) made.push_back(o);
    for (Object* o : made) _runtime.Destroy(o);
    throw;
  }
  // Stored only after the deferred work succeeded, so a failed template never gets into the map.
  _prefabTemplates[path] = root;
  return root;
}

}  // namespace cj
