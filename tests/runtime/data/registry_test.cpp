// SPDX-License-Identifier: MIT
// Registering is harmless to repeat and independent of order; a clash or a missing base is an
// error that names the types.
#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/data/type_builder.hpp"

namespace cj {
namespace {

struct Base : Component {
  float Speed = 0;
};
struct Derived : Base {
  int Count = 0;
};
struct Other : Component {};

int gRegistrations = 0;
void RegisterBoth(Registry& r) {
  if (!r.FirstRegistration(RegisterBoth)) return;
  ++gRegistrations;
  r.Add<Base>("Base").Field("Speed", &Base::Speed);
  r.Add<Derived>("Derived").Field("Count", &Derived::Count);
  r.Inherit<Derived, Base>();
}

TEST(RegistryTest, RegisteringTwiceKeepsOneEntryPerField) {
  Harness h;
  gRegistrations = 0;
  RegisterBoth(h.Reg());
  RegisterBoth(h.Reg());
  EXPECT_EQ(gRegistrations, 1);
  // even without the entry's guard, a type added again lists its fields once
  h.Reg().Add<Base>("Base").Field("Speed", &Base::Speed);
  h.Reg().Inherit<Derived, Base>();
  EXPECT_EQ(h.Reg().Find("Base")->Fields.Entries().size(), 1u);
  EXPECT_EQ(h.Reg().Find("Derived")->Fields.Entries().size(), 2u);
}

TEST(RegistryTest, AMissingBaseOrATakenNameIsAnErrorNamingTheTypes) {
  Harness h;
  h.Reg().Add<Derived>("Derived");
  try {
    h.Reg().Inherit<Derived, Base>();
    FAIL() << "no error";
  } catch (const InvalidOperationError& e) {
    EXPECT_NE(std::string(e.what()).find("cj::(anonymous namespace)::Base is not registered yet"),
              std::string::npos)
        << e.what();
  }
  try {
    h.Reg().Add<Other>("Derived");
    FAIL() << "no error";
  } catch (const InvalidOperationError& e) {
    EXPECT_NE(
        std::string(e.what()).find("\"Derived\" is taken by cj::(anonymous namespace)::Derived"),
        std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace cj
