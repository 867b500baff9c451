#include "runtime/data/callback_list.hpp"

namespace cj {

void CallbackEntry::Fields(FieldTable<CallbackEntry>& t) {
  t.Field("Target", &CallbackEntry::Target)
      .Field("Method", &CallbackEntry::Method)
      .Field("Argument", &CallbackEntry::Argument)
      .Field("OneShot", &CallbackEntry::OneShot);
}

MethodArg ToMethodArg(const Json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  return std::monostate{};
}

void CallbackList::Add(Object* target, std::string method, Json argument, bool oneShot) {
  Entries.push_back({Ref<Object>(target), std::move(method), std::move(argument), oneShot});
}

void CallbackList::Invoke(Runtime& runtime) {
  // entries run on a copy: a callback may change the list it was called from
  auto snapshot = Entries;
  std::erase_if(Entries, [](const CallbackEntry& e) { return e.OneShot; });
  auto& registry = runtime.Service<Registry>();
  for (auto& e : snapshot) {
    Object* target = e.Target.Get();
    if (!target) continue;
    if (registry.Invoke(*target, e.Method, ToMethodArg(e.Argument)) == 0)
      runtime.Log().Error("Callback: {0} has no method {1}", target->Path(), e.Method);
  }
}

}  // namespace cj
