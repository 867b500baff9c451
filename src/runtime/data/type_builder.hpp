// SPDX-License-Identifier: MIT
#pragma once
// How a subsystem lists a component type's configured fields and the methods content may call
// by name: registry.Add<HourTrigger>("HourTrigger").Field("Hours", &HourTrigger::Hours)
// .Method("PlayHour", &HourTrigger::PlayHour). The field readers come with it, so only the
// files that register components include the JSON codecs.
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "runtime/data/field_codec.hpp"
#include "runtime/data/registry.hpp"

namespace cj {

namespace detail {
template <class A>
A ArgAs(const MethodArg& arg) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, std::string>) {
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    return {};
  } else if constexpr (std::is_same_v<D, bool>) {
    if (auto* b = std::get_if<bool>(&arg)) return *b;
    if (auto* i = std::get_if<int>(&arg)) return *i != 0;
    return false;
  } else if constexpr (std::is_integral_v<D>) {
    if (auto* i = std::get_if<int>(&arg)) return static_cast<D>(*i);
    if (auto* f = std::get_if<float>(&arg)) return static_cast<D>(*f);
    if (auto* b = std::get_if<bool>(&arg)) return static_cast<D>(*b);
    return 0;
  } else if constexpr (std::is_floating_point_v<D>) {
    if (auto* f = std::get_if<float>(&arg)) return static_cast<D>(*f);
    if (auto* i = std::get_if<int>(&arg)) return static_cast<D>(*i);
    return 0;
  } else {
    static_assert(sizeof(D) == 0, "unsupported argument type for a method called by name");
  }
}
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : _type(type) {}

  template <class V, class Owner>
  TypeBuilder& Field(std::string name, V Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    _last = name;
    _type.Fields.Append({FieldTable<Component>::MakeEntry<T>(std::move(name), member)});
    return *this;
  }
  // The field listed last refuses, when it is read, a number outside [lo, hi] (itself, or any
  // number of the array it is written as): sizes, counts and rates that no scene means.
  TypeBuilder& Range(double lo, double hi) {
    return Check([lo, hi](const Json& j, LoadContext& ctx) {
      auto check = [&](const Json& v) {
        if (v.is_number() && !(v.get<double>() >= lo && v.get<double>() <= hi))
          ctx.Fail(fmt::format("{} is out of range {} to {}", v.dump(), lo, hi));
      };
      check(j);
      if (j.is_array())
        for (const Json& v : j) check(v);
    });
  }
  // The field listed last, a reference or a list of them, refuses null: the component can't
  // work without it.
  TypeBuilder& NotNull() {
    return Check([](const Json& j, LoadContext& ctx) {
      bool hasNull = j.is_null();
      if (j.is_array())
        for (const Json& v : j) hasNull = hasNull || v.is_null();
      if (hasNull) ctx.Fail("must name an object, not null");
    });
  }
  template <class Owner, class R>
  TypeBuilder& Method(std::string name, R (Owner::*fn)()) {
    _type.Methods[name] = {name,
                           [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); }};
    return *this;
  }
  template <class Owner, class R, class A>
  TypeBuilder& Method(std::string name, R (Owner::*fn)(A)) {
    _type.Methods[name] = {name, [fn](Component& c, const MethodArg& arg) {
                             (static_cast<T&>(c).*fn)(detail::ArgAs<std::decay_t<A>>(arg));
                           }};
    return *this;
  }

 private:
  TypeBuilder& Check(std::function<void(const Json&, LoadContext&)> check) {
    FieldTable<Component>::Entry* e = _type.Fields.FindToChange(_last);
    if (!e) return *this;
    e->Read = [read = e->Read, check](Component& c, const Json& j, LoadContext& ctx) {
      check(j, ctx);
      read(c, j, ctx);
    };
    return *this;
  }

  ComponentType& _type;
  std::string _last;  // the field listed last
};

}  // namespace cj
