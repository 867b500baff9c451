// SPDX-License-Identifier: MIT
#pragma once
// Switches on the child that matches a number in the parent's name: under a parent "Hour7", with
// SourceExpression "Hour(\d+)" and TargetFormat "Digit{0}", the child "Digit7" is switched on.
// An expression without exactly one capturing group, a name that does not match, or no such
// child switches nothing on.
#include <optional>
#include <string>

#include "runtime/core/component.hpp"

namespace cj {

class ChildIndexedEnabler : public Component {
 public:
  std::string SourceExpression;  // regular expression with one capturing group of digits
  std::string TargetFormat;      // child name, {0} standing for the number

  void OnStart() override;

  // The name of the child to switch on for a parent of this name, if there is one.
  std::optional<std::string> TargetName(const std::string& parentName) const;
};

}  // namespace cj
