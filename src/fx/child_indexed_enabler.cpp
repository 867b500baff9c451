// SPDX-License-Identifier: MIT
#include "fx/child_indexed_enabler.hpp"

#include <fmt/format.h>

#include <charconv>
#include <regex>

#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"

namespace cj {

std::optional<std::string> ChildIndexedEnabler::TargetName(const std::string& parentName) const {
  std::regex expression;
  try {
    expression = std::regex(SourceExpression);
  } catch (const std::regex_error& e) {
    throw GameError(GetObject().Path() + ": ChildIndexedEnabler.SourceExpression: " + e.what());
  }
  std::smatch match;
  // The search accepts a match anywhere in the name, so "Hour(\d+)" also finds 7 in "BigHour7b".
  if (expression.mark_count() != 1 || !std::regex_search(parentName, match, expression))
    return std::nullopt;
  // a group that is not a whole decimal number (or too large for one) names no child
  const std::string digits = match[1].str();
  int n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The end check refuses a group such as "7a", where from_chars stops after the 7 without an
  // error. "07" passes and becomes 7, so "Digit{0}" gives "Digit7".
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
    return std::nullopt;
  try {
    return fmt::format(fmt::runtime(TargetFormat), n);
  } catch (const fmt::format_error& e) {
    throw GameError(GetObject().Path() + ": ChildIndexedEnabler.TargetFormat: " + e.what());
  }
}

void ChildIndexedEnabler::OnStart() {
  Object* parent = GetObject().Parent();
  if (!parent) return;
  auto name = TargetName(parent->Name());
  if (!name) return;
  if (Object* child = GetObject().FindChild(*name)) child->SetActive(true);
}

}  // namespace cj
