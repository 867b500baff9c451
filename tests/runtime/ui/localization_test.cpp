/*
 * Checks the table of translations: loading it from JSON, choosing a language, looking up keys,
 * and refusing bad text. The fixture loads a small table into the game's Localization service and
 * empties the log, so each test sees only its own errors. A lookup goes to the current language
 * only; a key it lacks comes back as the key itself.
 */
#include "runtime/ui/localization.hpp"

#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"

namespace cj {
namespace {

// German lacks Bye although French has it, which shows that a missing key is not looked up in
// another language.
constexpr const char* kTable = R"({
  "French": {"Hello": "Bonjour", "Bye": "Au revoir"},
  "German": {"Hello": "Hallo"},
  "Russian": {"Hello": "Привет"}
})";

struct LocalizationTest : ::testing::Test {
  Harness h;
  // Refers to a service owned by h, so it must be declared after it.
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

// Only a plain Get logs. With false it returns the key quietly, and TryGet gives an empty result,
// also quietly, so one error is all that remains.
TEST_F(LocalizationTest, AMissingKeyGivesTheKeyWithOrWithoutAWarning) {
  table.SetCurrentLanguage("German");
  EXPECT_EQ(table.Get("Bye", false), "Bye");
  EXPECT_TRUE(h.Errors().empty());
  EXPECT_FALSE(table.TryGet("Bye"));
  EXPECT_EQ(table.Get("Bye"), "Bye");
  ASSERT_EQ(h.Errors().size(), 1u);
  EXPECT_EQ(h.Errors()[0], "Localization key not found: 'Bye' for language German");
}

// The first three cases have the wrong type at the root, at a language and at a text, and the
// error names the path to it. The last two fail in the JSON parser, 1e400 because it is too large
// for a double.
TEST_F(LocalizationTest, AMalformedTableIsRefusedAndTheOldOneKept) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"[1, 2]",
       "Localization: test.json: Localization: expected an object of languages, got an array"},
      {R"({"French": "Bonjour"})",
       "Localization: test.json: Localization.French: expected an object, got a string"},
      {R"({"French": {"Hello": 3}})",
       "Localization: test.json: Localization.French.Hello: expected a string, got a whole number"},
      {"{nope", "Localization: test.json: malformed JSON: "},
      {R"({"French": {"Hello": 1e400}})", "Localization: test.json: malformed JSON: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    h.Log().ClearCaptured();
    EXPECT_FALSE(table.LoadFromText(c.text, "test.json"));
    ASSERT_EQ(h.Errors().size(), 1u);
    // Matches only the start of the message, since the parser's own details follow the malformed
    // cases.
    EXPECT_EQ(h.Errors()[0].rfind(c.error, 0), 0u) << h.Errors()[0];
  }
  // French is still current and intact after five refused loads.
  EXPECT_EQ(table.Get("Hello"), "Bonjour");
}

// Loads nothing itself: the service must come up with the game's table already in place.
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
