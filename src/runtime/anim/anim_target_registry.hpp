// SPDX-License-Identifier: MIT
#pragma once
// The properties a clip's tracks can write, by name (runtime.Service<AnimTargetRegistry>()).
// Built in: "position" ([x, y] keeps z, or [x, y, z]), "rotation" (z degrees, or Euler degrees
// [x, y, z]), "scale" (one number for x and y, [x, y] or [x, y, z]), "active" (bool), and
// "Type.Field" for any registered component field that reads a number, bool or string.
// Other layers add theirs without anim depending on them, when they register their components:
//   auto& targets = registry.GetRuntime().Service<AnimTargetRegistry>();
//   targets.Add("alpha", AnimValueKind::Number, [](Object& o, const AnimValue& v) { ... });
//   targets.AddPrefix("material.", AnimValueKind::Number,
//                     [](Object& o, const std::string& property, const AnimValue& v) { ... });
#include <functional>
#include <map>
#include <string>

#include "runtime/anim/anim_types.hpp"

namespace cj {

class Object;
class Runtime;

struct AnimProperty {
  AnimValueKind Kind = AnimValueKind::Number;
  bool AnyKind = false;  // a component field: the field's reader checks the value
  std::function<void(Object& target, const AnimValue& value)> Set;
  // Text values name files in the data folder ("sprite"): checked when an animator binds the track.
  bool AssetPaths = false;
};

class AnimTargetRegistry {
 public:
  using Setter = std::function<void(Object& target, const AnimValue& value)>;
  using PrefixSetter =
      std::function<void(Object& target, const std::string& rest, const AnimValue& value)>;

  explicit AnimTargetRegistry(Runtime& runtime);

  // Adding a name again replaces its setter.
  AnimProperty& Add(const std::string& name, AnimValueKind kind, Setter set);
  // Every name that starts with `prefix`; the setter gets the rest of the name.
  void AddPrefix(const std::string& prefix, AnimValueKind kind, PrefixSetter set);
  // The setter of a property name, or null when nothing writes it. The pointer stays valid.
  const AnimProperty* Resolve(const std::string& name);

 private:
  const AnimProperty* ResolveComponentField(const std::string& name);

  Runtime& _runtime;
  std::map<std::string, AnimProperty, std::less<>> _properties;  // also caches resolved names
  std::map<std::string, std::pair<AnimValueKind, PrefixSetter>, std::less<>> _prefixes;
};

}  // namespace cj
