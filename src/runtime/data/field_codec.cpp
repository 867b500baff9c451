// SPDX-License-Identifier: MIT
#include "runtime/data/field_codec.hpp"

#include "runtime/data/scene_loader.hpp"

namespace cj {

std::string JsonTypeName(const Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a bool";
  // Must come before is_number, which is true for whole numbers too.
  if (j.is_number_integer()) return "a whole number";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a string";
  if (j.is_array()) return "an array";
  return "an object";
}

namespace {
void ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, LoadContext& ctx) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
    ctx.Fail("expected an array of " + std::to_string(minCount) +
             (maxCount != minCount ? " to " + std::to_string(maxCount) : "") + " numbers");
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) ctx.Fail("expected numbers, got " + JsonTypeName(j[i]));
    out[i] = ReadFiniteNumber<float>(j[i], ctx);
  }
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void FieldCodec<SystemLanguage>::Read(const Json& j, SystemLanguage& v, LoadContext& ctx) {
  if (!j.is_string()) ctx.Fail("expected a language name, got " + JsonTypeName(j));
  auto lang = ParseSystemLanguage(j.get<std::string>());
  if (!lang) ctx.Fail("unknown language \"" + j.get<std::string>() + "\"");
  v = *lang;
}

void FieldCodec<Vec2>::Read(const Json& j, Vec2& v, LoadContext& ctx) {
  float f[2] = {0, 0};
  ReadFloats(j, f, 2, 2, ctx);
  v = {f[0], f[1]};
}

void FieldCodec<Vec3>::Read(const Json& j, Vec3& v, LoadContext& ctx) {
  float f[3] = {0, 0, 0};
  ReadFloats(j, f, 2, 3, ctx);
  v = {f[0], f[1], f[2]};
}

void FieldCodec<Quat>::Read(const Json& j, Quat& v, LoadContext& ctx) {
  if (j.is_number()) {
    v = Quat::Euler(0, 0, ReadFiniteNumber<float>(j, ctx));
    return;
  }
  float f[3] = {0, 0, 0};
  ReadFloats(j, f, 3, 3, ctx);
  v = Quat::Euler(f[0], f[1], f[2]);
}

void FieldCodec<Color>::Read(const Json& j, Color& v, LoadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') ctx.Fail("expected a colour \"#rrggbb\"");
    float c[4] = {1, 1, 1, 1};
    // The pairs start at characters 1, 3, 5 and, in the nine-character form, 7; the
    // seven-character form leaves alpha at 1. "#ff8000" gives 255/255, 128/255 and 0.
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      int hi = Hex(s[1 + i * 2]), lo = Hex(s[2 + i * 2]);
      if (hi < 0 || lo < 0) ctx.Fail("expected a colour \"#rrggbb\"");
      c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    v = {c[0], c[1], c[2], c[3]};
    return;
  }
  float f[4] = {1, 1, 1, 1};
  ReadFloats(j, f, 3, 4, ctx);
  v = {f[0], f[1], f[2], f[3]};
}

void FieldCodec<AssetPath>::Read(const Json& j, AssetPath& v, LoadContext& ctx) {
  if (j.is_null()) {
    v.Path.clear();
    v.From.clear();
    return;
  }
  if (!j.is_string()) ctx.Fail("expected an asset path, got " + JsonTypeName(j));
  v.Path = ctx.CheckAssetPath(j.get<std::string>());
  v.From = ctx.Where();
}

void FieldCodec<SceneName>::Read(const Json& j, SceneName& v, LoadContext& ctx) {
  if (j.is_null()) {
    v.Name.clear();
    return;
  }
  if (!j.is_string()) ctx.Fail("expected a scene name, got " + JsonTypeName(j));
  v.Name = j.get<std::string>();
  if (!v.Name.empty()) ctx.CheckAssetName(v.Name, SceneName::File(v.Name));
}

void FieldCodec<MethodArg>::Read(const Json& j, MethodArg& v, LoadContext& ctx) {
  if (j.is_null()) {
    v = std::monostate{};
  } else if (j.is_boolean()) {
    v = j.get<bool>();
  } else if (j.is_number_integer()) {
    v = j.get<int>();
  } else if (j.is_number()) {
    v = ReadFiniteNumber<float>(j, ctx);
  } else if (j.is_string()) {
    v = j.get<std::string>();
  } else {
    ctx.Fail("expected a string, a number or a bool, got " + JsonTypeName(j));
  }
}

// Reached from a Ref<Object> whose text is not empty and does not start with '@'. The template is
// fetched at once, while '@' references wait in Defer.
Object* ReadObjectReference(const Json& j, LoadContext& ctx) {
  return ctx.GetRuntime().Service<SceneLoader>().PrefabTemplate(j.get<std::string>(), ctx);
}

}  // namespace cj
