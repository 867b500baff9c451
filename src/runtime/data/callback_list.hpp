// SPDX-License-Identifier: MIT
#pragma once
// A list of calls configured in content: each entry names a target object, a method that the
// registry knows ("PlayCurrentHourVoice" or "Type.Method"), an optional argument, and whether
// it is removed after its first call. Buttons, panels and other content hooks use it.
#include <string>
#include <vector>

#include "runtime/core/ref.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/data/field_codec_fwd.hpp"
#include "runtime/data/method_arg.hpp"

namespace cj {

struct CallbackEntry {
  Ref<Object> Target;
  std::string Method;
  MethodArg Argument;
  bool OneShot = false;

  static void Fields(FieldTable<CallbackEntry>& t);
};

class CallbackList {
 public:
  std::vector<CallbackEntry> Entries;

  // Calls every entry in order; targets that are gone are skipped, one-shot entries removed.
  // A method that no component of the target has is logged once per call at error level.
  void Invoke(Runtime& runtime);
  void Add(Object* target, std::string method, MethodArg argument = {}, bool oneShot = false);
  bool Empty() const { return Entries.empty(); }
};

// A list is refused at load when an entry names a method that no component of its target has.
template <>
struct FieldCodec<CallbackList> {
  static void Read(const Json& j, CallbackList& v, LoadContext& ctx);
  static void Remap(CallbackList& v, const Runtime::RemapFn& remap);
};

}  // namespace cj
