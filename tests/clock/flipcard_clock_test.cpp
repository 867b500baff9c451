// SPDX-License-Identifier: MIT
// The flip-card clock: which cards flip, the minute 60 carried, and a card's flip steps.
#include "clock/flipcard_clock.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "clock/flipcard_digit.hpp"
#include "clock_test_scene.hpp"
#include "runtime/render/sprite_renderer.hpp"

namespace cj {
namespace {

// Gives the inside of a JSON list, without its brackets: quoted paths numbered from 0, so the
// place in the list is the digit a material shows.
std::string Materials(const char* half, int count) {
  std::string out;
  for (int i = 0; i < count; ++i)
    out +=
        fmt::format("{}\"materials/clocktest/digit_{}_{}.material.json\"", i ? ", " : "", half, i);
  return out;
}

// Four cards D0 to D3, from the tens of the hour to the units of the minute, and the clock that
// drives them. The text begins with a comma because it is used as ClockOptions::after. An
// `upCount` other than 10 makes a list of the wrong length for the load check.
std::string FlipClockJson(int upCount = 10) {
  std::string digits, refs;
  for (int d = 0; d < 4; ++d) {
    digits += fmt::format(
        R"(, {{"name": "D{0}", "components": [{{"type": "Animator"}}, {{"type": "FlipcardDigit",
        "CardUp": "@./Up", "CardDown": "@./Down", "CardMiddle": "@./Middle", "MaterialUps": [{1}], "MaterialDowns": [{2}]}}],
      "children": [{{"name": "Up", "components": [{{"type": "SpriteRenderer"}}]}},
                   {{"name": "Down", "components": [{{"type": "SpriteRenderer"}}]}},
                   {{"name": "Middle", "components": [{{"type": "SpriteRenderer"}}]}}]}})",
        d, Materials("up", upCount), Materials("down", 10));
    refs += fmt::format("{}\"@Clock/D{}\"", d ? ", " : "", d);
  }
  return digits +
         fmt::format(
             R"(, {{"name": "Flip", "components": [{{"type": "FlipcardClock", "HourTrigger": "@Clock/HourHand",
      "Digits": [{}]}}]}})",
             refs);
}

// SetUp loads the scene but runs no frame, so the tests call the clock and the steps of a flip
// themselves.
struct FlipFixture : ::testing::Test {
  ClockHarness ch;
  void SetUp() override {
    ch.LoadClock({.after = FlipClockJson()});
    ASSERT_TRUE(ch.H.Errors().empty()) << ch.H.Errors().front();
  }
  FlipcardDigit& Digit(int d) { return *ch.H.Get<FlipcardDigit>(fmt::format("Clock/D{}", d)); }
  FlipcardClock& Clock() { return *ch.H.Get<FlipcardClock>("Clock/Flip"); }
  Renderer& Half(int d, const char* half) {
    return *ch.H.Get<SpriteRenderer>(fmt::format("Clock/D{}/{}", d, half));
  }
  // "up 5" for the material of digit_up_5, "" for none of them
  std::string Shows(int d, const char* half) {
    // The half is the word after "digit_" and the digit is the one character after the last
    // underscore: digit_up_5 gives "up" and "5".
    const std::string& name = Half(d, half).GetSharedMaterial()->Name;
    auto at = name.find("digit_");
    if (at == std::string::npos) return "";
    return name.substr(at + 6, name.find('_', at + 6) - at - 6) + " " +
           name.substr(name.rfind('_') + 1, 1);
  }
  std::vector<int> Targets() {
    return {Digit(0).TargetNumber(), Digit(1).TargetNumber(), Digit(2).TargetNumber(),
            Digit(3).TargetNumber()};
  }
  // Counts the flips since the scene was loaded, so tests compare with an earlier count or allow
  // for the first flips.
  int Flips(int d) { return ch.CountTrace(fmt::format("trace anim Clock/D{} play CardFlip 0", d)); }
  // Runs the three steps in the order a flip takes them, so that no card is left halfway when the
  // next time is shown.
  void EndFlips() {
    for (int d = 0; d < 4; ++d) {
      Digit(d).StartFlip();
      Digit(d).FlipMiddle();
      Digit(d).EndFlip();
    }
  }
};

TEST_F(FlipFixture, OnlyTheCardsWhoseDigitChangesFlip) {
  Clock().OnMinuteEvent(9, 59);
  EndFlips();
  // Bringing up 9:59 has already flipped cards, so only the flips after this point are compared.
  int before[4] = {Flips(0), Flips(1), Flips(2), Flips(3)};
  // From 0959 to 1000 all four digits change; from 1000 to 1001 only the last one does.
  Clock().OnMinuteEvent(10, 0);
  EXPECT_EQ(Targets(), (std::vector<int>{1, 0, 0, 0}));
  for (int d = 0; d < 4; ++d) EXPECT_EQ(Flips(d) - before[d], 1) << d;
  EndFlips();
  Clock().OnMinuteEvent(10, 1);
  EXPECT_EQ(Flips(0) - before[0], 1);
  EXPECT_EQ(Flips(2) - before[2], 1);
  EXPECT_EQ(Flips(3) - before[3], 2);
}

TEST_F(FlipFixture, AMinuteOfSixtyIsShownInTheNextHour) {
  // Minute 60 becomes minute 0 of the next hour, and hour 23 wraps to 0. The digits follow the
  // 24-hour scale the harness sets, so 15:40 stays 1 5 4 0.
  const std::pair<std::pair<int, int>, std::vector<int>> cases[] = {{{11, 60}, {1, 2, 0, 0}},
                                                                    {{23, 60}, {0, 0, 0, 0}},
                                                                    {{9, 60}, {1, 0, 0, 0}},
                                                                    {{15, 40}, {1, 5, 4, 0}}};
  for (const auto& [time, digits] : cases) {
    // No flip is finished between the cases: the targets must change at once, even while the cards
    // are still turning.
    Clock().OnMinuteEvent(time.first, time.second);
    EXPECT_EQ(Targets(), digits) << time.first << ":" << time.second;
  }
}

TEST_F(FlipFixture, ACardFlipsInThreeStepsAndANewFlipSnapsTheOldOneToItsEnd) {
  FlipcardDigit& d = Digit(3);
  d.FlipTo(0);  // already shown, nothing runs
  EXPECT_EQ(Flips(3), 0);

  d.FlipTo(5);
  // FlipTo only prepares the flap, which gets the old top and stays hidden; what the card shows
  // does not change yet.
  EXPECT_EQ(Shows(3, "Up"), "up 0");
  EXPECT_EQ(Shows(3, "Middle"), "up 0") << "the flap bears the old top";
  EXPECT_FALSE(Half(3, "Middle").IsEnabled());
  // The new top goes in behind the flap, and the flap, now visible, covers it with the old one.
  d.StartFlip();
  EXPECT_EQ(Shows(3, "Up"), "up 5");
  EXPECT_TRUE(Half(3, "Middle").IsEnabled());
  // Halfway down the flap changes to the lower half of the new digit. The old lower half stays
  // beneath it until the end.
  d.FlipMiddle();
  EXPECT_EQ(Shows(3, "Middle"), "down 5");
  EXPECT_EQ(Shows(3, "Down"), "down 0");

  // a flip to 7 before this one ended: the card rests on 5 first
  d.FlipTo(7);
  // Both halves are at 5, as if EndFlip had run, and the hidden flap bears the top of 5 for the
  // flip to 7.
  EXPECT_EQ(Shows(3, "Up"), "up 5");
  EXPECT_EQ(Shows(3, "Down"), "down 5");
  EXPECT_EQ(Shows(3, "Middle"), "up 5");
  EXPECT_FALSE(Half(3, "Middle").IsEnabled());
  EXPECT_EQ(d.TargetNumber(), 7);
  EXPECT_EQ(Flips(3), 2);
  d.StartFlip();
  d.FlipMiddle();
  d.EndFlip();
  EXPECT_EQ(Shows(3, "Up"), "up 7");
  EXPECT_EQ(Shows(3, "Down"), "down 7");
  EXPECT_FALSE(Half(3, "Middle").IsEnabled());
}

TEST_F(FlipFixture, TheFirstMinuteEventReplacesTheShowFlip) {
  ch.Connector().SetTime({15, 40});
  ch.H.Step();
  EXPECT_EQ(Targets(), (std::vector<int>{1, 5, 4, 0}));
  // 12:34 first, then the start time: the 1 of the hour was already there
  EXPECT_EQ(Flips(0), 1);
  // The cards go from 1234 to 1540, so the last three each flip a second time.
  for (int d = 1; d < 4; ++d) EXPECT_EQ(Flips(d), 2) << d;
}

TEST(FlipcardDigitTest, MaterialListsOfTheWrongLengthAreReportedAtLoad) {
  ClockHarness ch;
  ch.LoadClock({.after = FlipClockJson(9)});
  // One error for each of the four cards, all for the upper halves; the lists of the lower halves
  // are complete.
  ASSERT_EQ(ch.H.Errors().size(), 4u);
  EXPECT_EQ(ch.H.Errors().front(),
            "Clock/D0: FlipcardDigit.MaterialUps must hold 10 entries, not 9");
  // showing the digit that has no material draws the plain material instead of failing
  ch.H.Get<FlipcardClock>("Clock/Flip")->OnMinuteEvent(19, 59);
  // 19:59 makes D1 turn to 9, the one digit missing from a list that holds 0 to 8. Showing it must
  // add no error to the four from the load.
  ch.H.Get<FlipcardDigit>("Clock/D1")->StartFlip();
  EXPECT_EQ(ch.H.Errors().size(), 4u);
}

}  // namespace
}  // namespace cj
