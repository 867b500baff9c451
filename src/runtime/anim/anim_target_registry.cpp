// SPDX-License-Identifier: MIT
#include "runtime/anim/anim_target_registry.hpp"

#include <typeindex>

#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/data/field_codec.hpp"
#include "runtime/data/registry.hpp"
#include "runtime/data/scene_loader.hpp"

namespace cj {

namespace {

// Components beyond v.N keep the base: [1, 2] on (5, 6, 7) gives (1, 2, 7).
Vec3 WithValue(Vec3 base, const AnimValue& v) {
  if (v.N >= 1) base.x = v.V[0];
  if (v.N >= 2) base.y = v.V[1];
  if (v.N >= 3) base.z = v.V[2];
  return base;
}

// Rebuilds the JSON form that a component field's reader takes, so animated values pass through
// the same reader as loaded ones. One number becomes a scalar (3.0 goes as 3, 2.5 stays a float),
// and several become an array.
Json ToJson(const AnimValue& v) {
  switch (v.Kind) {
    case AnimValueKind::Bool:
      return v.V[0] != 0;
    case AnimValueKind::Text:
      return v.Text;
    case AnimValueKind::Number:
      break;
  }
  if (v.N == 1) {
    // whole numbers go as integers so that int fields take them; float fields take both
    if (v.V[0] == std::floor(v.V[0]) && std::fabs(v.V[0]) < 1e9f)
      return static_cast<long long>(v.V[0]);
    return v.V[0];
  }
  Json a = Json::array();
  for (int i = 0; i < v.N; ++i) a.push_back(v.V[i]);
  return a;
}

}  // namespace

AnimTargetRegistry::AnimTargetRegistry(Runtime& runtime) : _runtime(runtime) {
  Add("position", AnimValueKind::Number, [](Object& o, const AnimValue& v) {
    o.GetTransform().SetLocalPosition(WithValue(o.GetTransform().LocalPosition(), v));
  });
  Add("rotation", AnimValueKind::Number, [](Object& o, const AnimValue& v) {
    if (v.N == 1) {
      o.GetTransform().SetLocalRotation(Quat::Euler(0, 0, v.V[0]));
    } else {
      // The base is zero here, not the current rotation, so two numbers set z to 0.
      o.GetTransform().SetLocalRotation(Quat::Euler(WithValue({}, v)));
    }
  });
  Add("scale", AnimValueKind::Number, [](Object& o, const AnimValue& v) {
    Vec3 s = o.GetTransform().LocalScale();
    if (v.N == 1) {
      // One number leaves z as it was.
      s.x = s.y = v.V[0];
    } else {
      s = WithValue(s, v);
    }
    o.GetTransform().SetLocalScale(s);
  });
  Add("active", AnimValueKind::Bool,
      [](Object& o, const AnimValue& v) { o.SetActive(v.V[0] != 0); });
}

AnimProperty& AnimTargetRegistry::Add(const std::string& name, AnimValueKind kind, Setter set) {
  // The whole record is replaced, so AssetPaths falls back to false; a caller sets it through the
  // returned reference. The map keeps its nodes in place, so pointers handed out earlier see the
  // new setter.
  return _properties[name] = {kind, false, std::move(set)};
}

void AnimTargetRegistry::AddPrefix(const std::string& prefix, AnimValueKind kind,
                                   PrefixSetter set) {
  _prefixes[prefix] = {kind, std::move(set)};
  // names resolved before keep their old setter; prefixes are added before any clip binds
}

const AnimProperty* AnimTargetRegistry::Resolve(const std::string& name) {
  if (auto it = _properties.find(name); it != _properties.end()) return &it->second;
  for (auto& [prefix, entry] : _prefixes) {
    // Prefixes are tried in the map's alphabetical order and the first match wins, so "a." hides
    // "a.b.". A name equal to the prefix has no rest and does not match.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::string rest = name.substr(prefix.size());
    PrefixSetter set = entry.second;
    auto& p = _properties[name];
    p = {entry.first, false, [set, rest](Object& o, const AnimValue& v) { set(o, rest, v); }};
    return &p;
  }
  return ResolveComponentField(name);
}

const AnimProperty* AnimTargetRegistry::ResolveComponentField(const std::string& name) {
  size_t dot = name.rfind('.');
  if (dot == std::string::npos) return nullptr;
  auto& registry = _runtime.Service<Registry>();
  const ComponentType* type = registry.Find(name.substr(0, dot));
  if (!type) return nullptr;
  const auto* field = type->Fields.Find(name.substr(dot + 1));
  if (!field) return nullptr;
  auto read = field->Read;
  // the context only names the track when a field's reader refuses a value
  auto ctx = std::make_shared<LoadContext>(_runtime, "animation track " + name);
  auto& p = _properties[name];
  // a frame applies this for every animated field: the other components of the object are told
  // apart by their type alone, without the registry's table
  p = {AnimValueKind::Number, true, [&registry, type, read, ctx](Object& o, const AnimValue& v) {
         for (auto& c : o.Components()) {
           const Component& component = *c;
           if (std::type_index(typeid(component)) == type->Type && c->IsAlive() &&
               registry.TypeOf(*c) == type)
             read(*c, ToJson(v), *ctx);
         }
       }};
  return &p;
}

}  // namespace cj
