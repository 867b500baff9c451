// SPDX-License-Identifier: MIT
#pragma once
// The names of the field reading machinery, for headers that declare a record's field table
// (`static void Fields(FieldTable<T>&)`), a codec or an enumeration's names without reading
// JSON themselves: the definitions include field_codec.hpp, so a header stays light.
#include <nlohmann/json_fwd.hpp>

namespace cj {

using Json = nlohmann::json;
class LoadContext;

template <class T, class Enable = void>
struct FieldCodec;
template <class T>
class FieldTable;
// The names of an enumeration's values (see field_codec.hpp).
template <class E>
struct EnumNames;

}  // namespace cj
