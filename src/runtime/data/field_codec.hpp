// SPDX-License-Identifier: MIT
#pragma once
// How a configured field of each C++ type is read from JSON, copied for Instantiate, and how
// the references it holds are moved to the copies of an instantiated tree.
//
// A module adds a type by specialising FieldCodec<T> with
//   static void Read(const Json&, T&, LoadContext&);
//   static void Remap(T&, const Runtime::RemapFn&);   (only for types that hold references)
// A plain record gets its fields read by giving it  static void Fields(FieldTable<T>&).
// Headers declare these through field_codec_fwd.hpp; only files that read data include this one.
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/device.hpp"
#include "runtime/core/math.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/data/asset_path.hpp"
#include "runtime/data/field_codec_fwd.hpp"
#include "runtime/data/field_table.hpp"
#include "runtime/data/load_context.hpp"
#include "runtime/data/method_arg.hpp"
#include "runtime/data/scene_name.hpp"

namespace cj {

template <class T>
concept HasRemap = requires(T& v, const Runtime::RemapFn& f) {
  FieldCodec<T>::Remap(v, f);
};

template <class T>
void RemapField(T& value, const Runtime::RemapFn& remap) {
  if constexpr (HasRemap<T>) FieldCodec<T>::Remap(value, remap);
}

// The names of an enumeration's values, for fields written as strings. Specialise:
//   template <> struct EnumNames<Phase> { static constexpr std::array<const char*, 3> kNames{...};
//   };
// (value i is named kNames[i]). Without names, an enumeration is read from its number.
template <class E>
concept HasEnumNames = requires {
  EnumNames<E>::kNames;
};

std::string JsonTypeName(const Json& j);

// The one rule for every number read from data: it must be finite in the type it is read into
// (-1e308 is a double but -inf as a float, and -inf aborts the physics).
template <class T>
T ReadFiniteNumber(const Json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.Fail("expected a number, got " + JsonTypeName(j));
  double d = j.get<double>();
  if (!(d >= -static_cast<double>(std::numeric_limits<T>::max()) &&
        d <= static_cast<double>(std::numeric_limits<T>::max())))
    ctx.Fail(j.dump() + " is not a finite " +
             (std::is_same_v<T, float> ? std::string("float") : std::string("double")));
  return static_cast<T>(d);
}

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& v, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false, got " + JsonTypeName(j));
    v = j.get<bool>();
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Json& j, T& v, LoadContext& ctx) {
    if (!j.is_number_integer()) ctx.Fail("expected a whole number, got " + JsonTypeName(j));
    bool fits =
        j.is_number_unsigned()
            ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
            : std::in_range<T>(j.get<std::int64_t>());
    if (!fits) ctx.Fail("whole number out of range: " + j.dump());
    v = j.get<T>();
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const Json& j, T& v, LoadContext& ctx) { v = ReadFiniteNumber<T>(j, ctx); }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& v, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string, got " + JsonTypeName(j));
    v = j.get<std::string>();
  }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& v, LoadContext& ctx) {
    if constexpr (HasEnumNames<E>) {
      if (j.is_string()) {
        const auto& names = EnumNames<E>::kNames;
        for (size_t i = 0; i < names.size(); ++i)
          if (j.get<std::string>() == names[i]) {
            v = static_cast<E>(i);
            return;
          }
        ctx.Fail("unknown value \"" + j.get<std::string>() + "\"");
      }
    }
    if (!j.is_number_integer()) ctx.Fail("expected a name or a number, got " + JsonTypeName(j));
    v = static_cast<E>(j.get<int>());
  }
};

template <>
struct FieldCodec<SystemLanguage> {
  static void Read(const Json& j, SystemLanguage& v, LoadContext& ctx);
};
template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& j, Vec2& v, LoadContext& ctx);
};
template <>
struct FieldCodec<Vec3> {
  static void Read(const Json& j, Vec3& v, LoadContext& ctx);
};
// Euler degrees [x, y, z], or one number for z.
template <>
struct FieldCodec<Quat> {
  static void Read(const Json& j, Quat& v, LoadContext& ctx);
};
// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& v, LoadContext& ctx);
};

// A path in the data folder, checked by AssetPath's rule; null reads as no path.
template <>
struct FieldCodec<AssetPath> {
  static void Read(const Json& j, AssetPath& v, LoadContext& ctx);
};

// A scene name whose file passes the asset path rule; "" or null: no scene.
template <>
struct FieldCodec<SceneName> {
  static void Read(const Json& j, SceneName& v, LoadContext& ctx);
};

// null (none), a bool, a whole number, a number or a string.
template <>
struct FieldCodec<MethodArg> {
  static void Read(const Json& j, MethodArg& v, LoadContext& ctx);
};

// References: "@Path/From/Root", "@./Child", null; a Ref<Object> may also name a prefab file
// ("prefabs/loco.prefab.json"), which is loaded as an inactive template for Instantiate.
Object* ReadObjectReference(const Json& j, LoadContext& ctx);

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
    if (j.is_null()) {
      v.Reset();
      return;
    }
    if (!j.is_string()) ctx.Fail("expected a reference \"@path\" or null, got " + JsonTypeName(j));
    std::string where = ctx.FieldName;
    std::string path = ctx.ObjectPath;
    std::string text = j.get<std::string>();
    if constexpr (std::is_same_v<T, Object>) {
      if (!text.empty() && text[0] != '@') {
        v.Reset(ReadObjectReference(j, ctx));
        return;
      }
    }
    Ref<T>* slot = &v;
    Object* self = ctx.Self;
    ctx.Defer([slot, text, self, where, path, &ctx] {
      Object* target = ctx.FindObject(text, self);
      std::string saveField = ctx.FieldName, savePath = ctx.ObjectPath;
      ctx.FieldName = where;
      ctx.ObjectPath = path;
      if (!target) ctx.Fail("no object at " + text);
      if constexpr (std::is_same_v<T, Object>) {
        slot->Reset(target);
      } else {
        T* c = target->GetComponent<T>();
        if (!c) ctx.Fail("the object at " + text + " has no component of the field's type");
        slot->Reset(c);
      }
      ctx.FieldName = saveField;
      ctx.ObjectPath = savePath;
    });
  }
  static void Remap(Ref<T>& v, const Runtime::RemapFn& remap) {
    T* raw = v.Get();
    if (!raw) return;
    const Trackable* mapped = remap(static_cast<const Trackable*>(raw));
    v.Reset(const_cast<T*>(dynamic_cast<const T*>(mapped)));
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected an array, got " + JsonTypeName(j));
    // references into the elements are taken later: size the vector once, never move it
    v.clear();
    v.resize(j.size());
    std::string field = ctx.FieldName;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.FieldName = field + "[" + std::to_string(i) + "]";
      FieldCodec<T>::Read(j[i], v[i], ctx);
    }
    ctx.FieldName = field;
  }
  static void Remap(std::vector<T>& v, const Runtime::RemapFn& remap) {
    for (auto& e : v) RemapField(e, remap);
  }
};

// null or absent: no value.
template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(const Json& j, std::optional<T>& v, LoadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    v.emplace();
    FieldCodec<T>::Read(j, *v, ctx);
  }
};

// An object of name -> value; a value's errors name it as "Field.name".
template <class T>
struct FieldCodec<std::map<std::string, T>> {
  static void Read(const Json& j, std::map<std::string, T>& v, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object, got " + JsonTypeName(j));
    v.clear();
    std::string field = ctx.FieldName;
    for (auto& [key, value] : j.items()) {
      ctx.FieldName = field + "." + key;
      FieldCodec<T>::Read(value, v[key], ctx);
    }
    ctx.FieldName = field;
  }
};

// Reads every key of `j` (except those in `skip`) into `target`; unknown keys fail.
template <class T>
void ReadFields(const FieldTable<T>& table, T& target, const Json& j, LoadContext& ctx,
                const std::string& prefix, std::initializer_list<std::string_view> skip = {}) {
  if (!j.is_object()) ctx.Fail("expected an object, got " + JsonTypeName(j));
  std::string saved = ctx.FieldName;
  for (auto& [key, value] : j.items()) {
    if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
    ctx.FieldName = prefix + key;
    const auto* e = table.Find(key);
    if (!e) ctx.Fail("unknown field");
    e->Read(target, value, ctx);
  }
  ctx.FieldName = saved;
}

template <class T>
concept HasFieldTable = requires(FieldTable<T>& t) {
  T::Fields(t);
};

template <HasFieldTable T>
struct FieldCodec<T> {
  static const FieldTable<T>& Table() {
    static const FieldTable<T> table = [] {
      FieldTable<T> t;
      T::Fields(t);
      return t;
    }();
    return table;
  }
  static void Read(const Json& j, T& v, LoadContext& ctx) {
    ReadFields(Table(), v, j, ctx, ctx.FieldName + ".");
  }
  static void Remap(T& v, const Runtime::RemapFn& remap) {
    for (auto& e : Table().Entries()) e.Remap(v, remap);
  }
};

}  // namespace cj
