#pragma once
// A list of calls configured in content: each entry names a target object, a method that the
// registry knows ("PlayCurrentHourVoice" or "Type.Method"), an optional argument, and whether
// it is removed after its first call. Buttons, panels and other content hooks use it.
#include <string>
#include <vector>

#include "runtime/core/ref.hpp"
#include "runtime/data/field_codec.hpp"
#include "runtime/data/registry.hpp"

namespace cj {

struct CallbackEntry {
  Ref<Object> Target;
  std::string Method;
  Json Argument;  // null, a whole number, a number, a string or a bool
  bool OneShot = false;

  static void Fields(FieldTable<CallbackEntry>& t);
};

template <>
struct FieldCodec<Json> {
  static void Read(const Json& j, Json& v, LoadContext&) { v = j; }
};

class CallbackList {
 public:
  std::vector<CallbackEntry> Entries;

  // Calls every entry in order; targets that are gone are skipped, one-shot entries removed.
  // A method that no component of the target has is logged once per call at error level.
  void Invoke(Runtime& runtime);
  void Add(Object* target, std::string method, Json argument = nullptr, bool oneShot = false);
  bool Empty() const { return Entries.empty(); }
};

template <>
struct FieldCodec<CallbackList> {
  static void Read(const Json& j, CallbackList& v, LoadContext& ctx) {
    FieldCodec<std::vector<CallbackEntry>>::Read(j, v.Entries, ctx);
  }
  static void Remap(CallbackList& v, const Runtime::RemapFn& remap) {
    FieldCodec<std::vector<CallbackEntry>>::Remap(v.Entries, remap);
  }
};

MethodArg ToMethodArg(const Json& j);

}  // namespace cj
