// SPDX-License-Identifier: MIT
#include "runtime/data/callback_list.hpp"

#include "runtime/data/field_codec.hpp"
#include "runtime/data/registry.hpp"

namespace cj {

void CallbackEntry::Fields(FieldTable<CallbackEntry>& t) {
  t.Field("Target", &CallbackEntry::Target)
      .Field("Method", &CallbackEntry::Method)
      .Field("Argument", &CallbackEntry::Argument)
      .Field("OneShot", &CallbackEntry::OneShot);
}

void FieldCodec<CallbackList>::Read(const Json& j, CallbackList& v, LoadContext& ctx) {
  FieldCodec<std::vector<CallbackEntry>>::Read(j, v.Entries, ctx);
  // after the targets are resolved (deferred in file order), while the file is still loading
  std::string field = ctx.FieldName, path = ctx.ObjectPath;
  // The names are copied because the context moves on to other fields before the check runs. The
  // list is held by address, so it must not move or die until then.
  CallbackList* list = &v;
  ctx.Defer([list, field, path, &ctx] {
    auto& registry = ctx.GetRuntime().Service<Registry>();
    for (size_t i = 0; i < list->Entries.size(); ++i) {
      const CallbackEntry& e = list->Entries[i];
      Object* target = e.Target.Get();
      if (!target || registry.Offers(*target, e.Method)) continue;
      // Puts the saved place back before failing, with the entry's index added: entry 1 of field
      // "OnClick" becomes "OnClick[1].Method".
      ctx.ObjectPath = path;
      ctx.FieldName = field + "[" + std::to_string(i) + "].Method";
      ctx.Fail("no component of " + target->Path() + " has the method " + e.Method);
    }
  });
}

void FieldCodec<CallbackList>::Remap(CallbackList& v, const Runtime::RemapFn& remap) {
  FieldCodec<std::vector<CallbackEntry>>::Remap(v.Entries, remap);
}

void CallbackList::Add(Object* target, std::string method, MethodArg argument, bool oneShot) {
  Entries.push_back({Ref<Object>(target), std::move(method), std::move(argument), oneShot});
}

void CallbackList::Invoke(Runtime& runtime) {
  // entries run on a copy: a callback may change the list it was called from
  auto snapshot = Entries;
  // One-shot entries leave before anything runs, so a callback that invokes this list again can't
  // run them twice.
  std::erase_if(Entries, [](const CallbackEntry& e) { return e.OneShot; });
  auto& registry = runtime.Service<Registry>();
  for (auto& e : snapshot) {
    Object* target = e.Target.Get();
    // A target that no longer resolves is passed over without a log line; only a live target
    // lacking the method is an error.
    if (!target) continue;
    if (registry.Invoke(*target, e.Method, e.Argument) == 0)
      runtime.Log().Error("Callback: {0} has no method {1}", target->Path(), e.Method);
  }
}

}  // namespace cj
