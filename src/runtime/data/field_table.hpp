// SPDX-License-Identifier: MIT
#pragma once
// The table of a type's configured fields: for each, its name and how it is read from a file,
// copied for Instantiate and how its references move to the copies. Reading needs the JSON
// codecs (field_codec.hpp); the table itself does not, so that the registry stays light.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/core/runtime.hpp"
#include "runtime/data/field_codec_fwd.hpp"

namespace cj {

// Moves the references a field holds to their copies (defined in field_codec.hpp).
template <class T>
void RemapField(T& value, const Runtime::RemapFn& remap);

template <class T>
class FieldTable {
 public:
  struct Entry {
    std::string Name;
    std::function<void(T&, const Json&, LoadContext&)> Read;
    std::function<void(const T&, T&)> Copy;
    std::function<void(T&, const Runtime::RemapFn&)> Remap;
  };

  template <class V, class Owner>
  FieldTable& Field(std::string name, V Owner::*member) {
    _entries.push_back(MakeEntry<T>(std::move(name), member));
    return *this;
  }
  // The read, copy and remap of `member` of an Object, which the table holds as a T (a
  // component's own type in the registry's table of Components).
  template <class Object, class V, class Owner>
  static Entry MakeEntry(std::string name, V Owner::*member) {
    static_assert(std::is_base_of_v<Owner, Object> && std::is_base_of_v<T, Object>);
    return {std::move(name),
            [member](T& t, const Json& j, LoadContext& ctx) {
              FieldCodec<V>::Read(j, static_cast<Object&>(t).*member, ctx);
            },
            [member](const T& src, T& dst) {
              static_cast<Object&>(dst).*member = static_cast<const Object&>(src).*member;
            },
            [member](T& t, const Runtime::RemapFn& remap) {
              RemapField(static_cast<Object&>(t).*member, remap);
            }};
  }
  const std::vector<Entry>& Entries() const { return _entries; }
  const Entry* Find(std::string_view name) const {
    for (auto& e : _entries)
      if (e.Name == name) return &e;
    return nullptr;
  }
  Entry* FindToChange(std::string_view name) { return const_cast<Entry*>(Find(name)); }
  // Adds the entries whose names are not in the table yet, so that a type registered twice keeps
  // one entry per field.
  void Append(const std::vector<Entry>& more) {
    for (auto& e : more)
      if (!Find(e.Name)) _entries.push_back(e);
  }

 private:
  std::vector<Entry> _entries;
};

}  // namespace cj
