// SPDX-License-Identifier: MIT
#include "fx/child_indexed_enabler.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fx_harness.hpp"

namespace cj {
namespace {

struct Case {
  const char* parent;
  const char* expression;
  const char* format;
  const char* switchedOn;  // the child switched on, or "" for none
};

TEST(ChildIndexedEnablerTest, SwitchesOnTheChildNamedByTheNumberInTheParentsName) {
  const Case cases[] = {
      {"Hour7", R"(Hour(\d+))", "Digit{0}", "Digit7"},
      {"Hour07", R"(Hour(\d+))", "Digit{0}", "Digit7"},          // read as a decimal number
      {"BigHour12Left", R"(Hour(\d+))", "Digit{0}", "Digit12"},  // the first match anywhere
      {"Minute7", R"(Hour(\d+))", "Digit{0}", ""},
      {"Hour7", R"((Hour)(\d+))", "Digit{0}", ""},  // two groups
      {"Hour7", R"(Hour\d+)", "Digit{0}", ""},      // no group
      {"Hour7", R"(Hour(\d*)7)", "Digit{0}", ""},   // an empty group is no number
      {"Hour9", R"(Hour(\d+))", "Digit{0}", ""},    // no child of that name
  };
  for (const Case& c : cases) {
    FxHarness f;
    // The expression goes through Json(...).dump() because its backslash must be escaped inside a
    // JSON string: \d is written as \\d.
    f.Load(std::string(R"({"name": ")") + c.parent +
           R"(", "children": [{"name": "Numbers", "components": [
             {"type": "ChildIndexedEnabler", "SourceExpression": )" +
           Json(c.expression).dump() + R"(, "TargetFormat": ")" + c.format + R"("}], "children": [
             {"name": "Digit7", "active": false}, {"name": "Digit12", "active": false}]}]})");
    f.h.Step();
    std::string on;
    for (auto& child : f.h.Find(std::string(c.parent) + "/Numbers")->Children())
      if (child->ActiveSelf()) on += child->Name();
    // Names of active children are joined, so two switched on at once would read "Digit7Digit12"
    // and fail too.
    EXPECT_EQ(on, c.switchedOn) << c.parent << " " << c.expression;
    EXPECT_TRUE(f.h.Errors().empty()) << c.expression;
  }
}

TEST(ChildIndexedEnablerTest, ABrokenExpressionIsAContentErrorNamingTheObject) {
  FxHarness f;
  // Both groups are left open, so the expression cannot compile.
  f.Load(R"({"name": "Hour7", "children": [{"name": "Numbers", "components": [
             {"type": "ChildIndexedEnabler", "SourceExpression": "Hour((", "TargetFormat": "Digit{0}"}]}]})");
  f.h.Step();
  ASSERT_EQ(f.h.Errors().size(), 1u);
  EXPECT_NE(f.h.Errors()[0].find("Hour7/Numbers: ChildIndexedEnabler.SourceExpression"),
            std::string::npos)
      << f.h.Errors()[0];
}

}  // namespace
}  // namespace cj
