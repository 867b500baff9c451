// SPDX-License-Identifier: MIT
// Every sound the game ships is accounted for in CREDITS.md, either as a recording by someone
// else (then also in the Debian package's copyright file) or as one made for the game; and every
// file the credits name is shipped. The tests run from the source folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace cj {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The `sounds/NAME.ogg` names of a piece of text.
std::set<std::string> SoundsNamed(const std::string& text) {
  static const std::regex kName("`(sounds/[a-z0-9_]+\\.ogg)`");
  std::set<std::string> names;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), kName); m != std::sregex_iterator();
       ++m)
    names.insert((*m)[1].str());
  return names;
}

TEST(Credits, EverySoundIsCreditedAndEveryCreditShipped) {
  const std::string credits = ReadText("CREDITS.md");
  const size_t ours = credits.find("## Sounds made for the game");
  ASSERT_NE(ours, std::string::npos)
      << "CREDITS.md has no section for the sounds made for the game";
  const std::set<std::string> recorded = SoundsNamed(credits.substr(0, ours));
  const std::set<std::string> named = SoundsNamed(credits);
  ASSERT_FALSE(recorded.empty());

  std::set<std::string> shipped;
  for (const auto& entry : std::filesystem::directory_iterator("assets/sounds"))
    shipped.insert("sounds/" + entry.path().filename().string());
  ASSERT_FALSE(shipped.empty());
  for (const std::string& file : shipped)
    EXPECT_TRUE(named.count(file)) << file << " has no entry in CREDITS.md";
  for (const std::string& file : named)
    EXPECT_TRUE(shipped.count(file)) << "CREDITS.md names " << file << ", which is not shipped";

  // a recording by someone else is named in the package's copyright file too, under its own path
  const std::string copyright = ReadText("packaging/copyright");
  for (const std::string& file : recorded)
    EXPECT_NE(copyright.find("assets/" + file), std::string::npos)
        << file << " is not in packaging/copyright";
}

}  // namespace
}  // namespace cj
