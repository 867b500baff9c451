#include "runtime/ui/localization.hpp"

#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"

namespace cj {
namespace {

constexpr const char* kTable = R"({
  "French": {"Hello": "Bonjour", "Bye": "Au revoir"},
  "German": {"Hello": "Hallo"},
  "Russian": {"Hello": "Привет"}
})";

struct LocalizationTest : ::testing::Test {
  Harness h;
  Localization& table = h.Rt().Service<Localization>();
  LocalizationTest() {
    EXPECT_TRUE(table.LoadFromText(kTable));
    h.Log().ClearCaptured();
  }
};

TEST_F(LocalizationTest, LanguagesKeepTheFilesOrderAndTheFirstIsCurrent) {
  EXPECT_EQ(table.KnownLanguages(), (std::vector<std::string>{"French", "German", "Russian"}));
  EXPECT_EQ(table.CurrentLanguage(), "French");
  EXPECT_EQ(table.Get("Hello"), "Bonjour");
  int changes = 0;
  table.LanguageChanged.Add([&] { ++changes; });
  table.SetCurrentLanguage("Russian");
  EXPECT_EQ(table.CurrentLanguage(), "Russian");
  EXPECT_EQ(table.Get("Hello"), "Привет");
  EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationTest, AnUnknownLanguageIsLoggedAndTheCurrentOneStays) {
  table.SetCurrentLanguage("German");
  table.SetCurrentLanguage("Klingon");
  EXPECT_EQ(table.CurrentLanguage(), "German");
  ASSERT_EQ(h.Errors().size(), 1u);
  EXPECT_EQ(h.Errors()[0], "Localization: unknown language Klingon, staying with German");
}

TEST_F(LocalizationTest, AMissingKeyGivesTheKeyWithOrWithoutAWarning) {
  table.SetCurrentLanguage("German");
  EXPECT_EQ(table.Get("Bye", false), "Bye");
  EXPECT_TRUE(h.Errors().empty());
  EXPECT_FALSE(table.TryGet("Bye"));
  EXPECT_EQ(table.Get("Bye"), "Bye");
  ASSERT_EQ(h.Errors().size(), 1u);
  EXPECT_EQ(h.Errors()[0], "Localization key not found: 'Bye' for language German");
}

TEST_F(LocalizationTest, AMalformedTableIsRefusedAndTheOldOneKept) {
  for (const char* bad :
       {"[1, 2]", R"({"French": "Bonjour"})", R"({"French": {"Hello": 3}})", "{nope"}) {
    SCOPED_TRACE(bad);
    h.Log().ClearCaptured();
    EXPECT_FALSE(table.LoadFromText(bad, "test.json"));
    EXPECT_EQ(h.Errors().size(), 1u);
  }
  EXPECT_EQ(table.Get("Hello"), "Bonjour");
}

TEST(LocalizationFileTest, TheGamesTableLoadsWithEveryLanguageKnown) {
  Harness h;
  auto& table = h.Rt().Service<Localization>();
  EXPECT_TRUE(h.Errors().empty());
  EXPECT_TRUE(table.IsKnown("EnglishUS"));
  EXPECT_TRUE(table.IsKnown("Russian"));
  EXPECT_FALSE(table.CurrentLanguage().empty());
}

}  // namespace
}  // namespace cj
