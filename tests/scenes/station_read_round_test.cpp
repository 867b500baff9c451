// SPDX-License-Identifier: MIT
// The station's read rounds as shipped, through the touch input: the clock turns to the asked
// time by itself and holds it against fingers, three cards ask which time it shows, a wrong
// card names its mistake and shows its help, the right card brings the train; and a wrong set
// answer that is a known mistake is named too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "clock/clock_hand_connector.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/localization.hpp"
#include "scene_harness.hpp"
#include "settings/parent_settings.hpp"
#include "settings/station_progress.hpp"
#include "station/clock_hold.hpp"
#include "station/game_screen_trains.hpp"
#include "station/mistake_hints.hpp"

namespace cj {
namespace {

using State = GameScreenTrains::TrainState;
using Round = GameScreenTrains::Round;

class StationReadRoundTest : public ::testing::Test {
 protected:
  void Open(const char* rounds, int level = 1) {
    Prefs& prefs = s.H.Rt().Prefs();
    prefs.SetString(ParentSettings::kStationRounds, rounds);
    prefs.SetInt("StationLevel", level);
    s.H.LoadScene("GameTrains");
    s.H.Steps(30);
    game = s.H.Get<GameScreenTrains>("Screen");
    clock = s.H.Get<ClockHandConnector>("Clock/MinuteHand");
    ASSERT_NE(game, nullptr);
  }
  template <class F>
  bool StepUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) s.H.Step();
    return done();
  }
  std::string CardPath(size_t i) { return "Timetable/Cards/Card" + std::to_string(i + 1); }
  bool CardIdle(size_t i) {
    return s.H.Get<Animator>(CardPath(i))->IsInState("timetableitem_idle_active");
  }

  SceneHarness s;
  GameScreenTrains* game = nullptr;
  ClockHandConnector* clock = nullptr;
};

TEST_F(StationReadRoundTest, AWrongCardNamesItsMistakeAndTheRightCardBringsTheTrain) {
  Open("Read", 3);
  ASSERT_EQ(game->CurrentRound(), Round::Read);
  auto* hold = s.H.Get<ClockHold>("Clock/Hold");
  ASSERT_TRUE(StepUntil([&] { return !hold->Turning(); }, 4)) << "a short turn";
  EXPECT_EQ(clock->GetSimpleTime(), game->ArrivalTime()) << "the clock shows the asked time";
  const auto& cards = game->ShownCards();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_TRUE(s.H.LogContains("Read round: clock " + game->ArrivalTime().ToString() + ", cards " +
                              cards[0].Time.ToString() + " " + cards[1].Time.ToString() + " " +
                              cards[2].Time.ToString()));
  EXPECT_EQ(s.H.Get<TextRenderer>(CardPath(0) + "/Body/Time")->GetText(), cards[0].Time.ToString());

  // a finger dragged across the face moves nothing: the hands wiggle
  const Vec2 centre = s.WorldOf("Clock/MinuteHand");
  s.H.Input().FingerDown(4, s.H.WorldToScreen(centre + Vec2{0, 1.0f}));
  s.H.Step();
  EXPECT_TRUE(hold->Wiggling());
  for (int i = 1; i <= 10; ++i) {
    s.H.Input().FingerMove(4, s.H.WorldToScreen(centre + Vec2{0.1f * i, 1.0f - 0.1f * i}));
    s.H.Step();
  }
  s.H.Input().FingerUp(4, s.H.WorldToScreen(centre + Vec2{1.0f, 0}));
  s.H.Steps(40);
  EXPECT_EQ(clock->GetSimpleTime(), game->ArrivalTime()) << "the question cannot be changed";

  // a wrong card: its mistake is named in the log and shown on the clock
  size_t wrong = 3, right = 3;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].Right)
      right = i;
    else if (wrong == 3 || cards[i].Kind != Mistake::None)
      wrong = i;
  }
  ASSERT_LT(right, 3u);
  ASSERT_LT(wrong, 3u);
  ASSERT_TRUE(StepUntil([&] { return CardIdle(wrong); }, 2));
  s.Tap(s.WorldOf(CardPath(wrong)));
  const Mistake kind = cards[wrong].Kind;
  EXPECT_TRUE(s.H.LogContains(std::string("Mistake: ") + MistakeName(kind)));
  EXPECT_EQ(s.CountTrace("trace anim " + CardPath(wrong) + " trigger ShowIncorrect"), 1);
  EXPECT_EQ(s.H.Get<MistakeHints>("Clock/MistakeHelp")->Showing(), kind);
  EXPECT_EQ(game->GetTrainState(), State::None);
  EXPECT_EQ(StationProgress(s.H.Rt().Prefs(), s.H.Log()).Mistakes(3, MistakeName(kind)),
            kind == Mistake::None ? 0 : 1);

  // the right card brings the train, and the departure is set on the clock again
  s.H.Steps(60);
  s.Tap(s.WorldOf(CardPath(right)));
  ASSERT_TRUE(StepUntil([&] { return game->GetTrainState() == State::Arriving; }, 1));
  EXPECT_EQ(game->CurrentRound(), Round::Set);
  EXPECT_FALSE(hold->Held()) << "the hands are the child's again";
  EXPECT_EQ(StationProgress(s.H.Rt().Prefs(), s.H.Log()).Hinted(3, true), 1);
  ASSERT_TRUE(StepUntil([&] { return game->GetTrainState() == State::Arrived; }, 20));
  EXPECT_FALSE(s.H.Find("Timetable/Cards")->ActiveSelf());
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(StationReadRoundTest, RoundsTakeTurnsWithinALevelAndTheFirstIsSet) {
  Open("Both");
  EXPECT_EQ(game->CurrentRound(), Round::Set);
  EXPECT_FALSE(s.H.Find("Timetable/Cards")->ActiveSelf());
  // the first train, set on the clock, in and out
  auto set = [&](const SimpleTime& t) {
    clock->SetTime({t.Hour() % 12, t.Minute(), 0});
    s.H.Steps(2);
    game->SignalTheTrain();
  };
  set(game->ArrivalTime());
  ASSERT_TRUE(StepUntil([&] { return game->GetTrainState() == State::Arrived; }, 20));
  set(game->DepartureTime());
  ASSERT_TRUE(StepUntil([&] { return game->GetTrainState() == State::None; }, 20));
  ASSERT_TRUE(StepUntil(
      [&] { return s.H.Get<Animator>("Timetable/Board/Arrival")->GetBool("Active"); }, 6));
  EXPECT_EQ(game->CurrentRound(), Round::Read) << "the second train is read";
  EXPECT_TRUE(s.H.Find("Timetable/Cards")->ActiveSelf());
  EXPECT_TRUE(s.H.LogContains("Read round: clock " + game->ArrivalTime().ToString()));
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

TEST_F(StationReadRoundTest, AWrongSetAnswerThatIsAKnownMistakeIsNamed) {
  Open("Set");
  // level 1 asks a full hour; the hands swapped read it as 12 and five times the hour
  const SimpleTime asked = game->ArrivalTime();
  const auto swapped = ReadingMistakes::Misreading(asked, Mistake::HandsSwapped);
  const SimpleTime set = swapped ? *swapped : asked.AddMinutes(180);
  clock->SetTime({set.Hour() % 12, set.Minute(), 0});
  s.H.Steps(2);
  game->SignalTheTrain();
  s.H.Steps(2);
  EXPECT_TRUE(s.H.LogContains(swapped ? "Mistake: HandsSwapped" : "Mistake: None"));
  if (swapped) {
    EXPECT_TRUE(s.H.Find("Clock/HourHand/Glow")->ActiveSelf());
    EXPECT_TRUE(s.H.Find("Clock/MinuteHand/Glow")->ActiveSelf());
  }
  EXPECT_EQ(game->GetTrainState(), State::None);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

}  // namespace
}  // namespace cj

namespace cj {
namespace {

TEST(StationMistakeHelpTest, EachMistakeShowsItsPictureOnTheClock) {
  SceneHarness s;
  s.H.LoadScene("GameTrains");
  s.H.Steps(5);
  auto* help = s.H.Get<MistakeHints>("Clock/MistakeHelp");
  ASSERT_NE(help, nullptr);
  auto on = [&](const std::string& path) { return s.H.Find("Clock/" + path)->ActiveSelf(); };
  struct Case {
    Mistake mistake;
    SimpleTime asked;
    std::vector<std::string> shown;
    const char* line;
  };
  const Case cases[] = {
      {Mistake::HandsSwapped,
       SimpleTime(3, 0),
       {"HourHand/Glow", "MinuteHand/Glow"},
       "HintHandsSwapped"},
      {Mistake::HourFromNearestNumber,
       SimpleTime(2, 50),
       {"HourHand/Glow", "Numbers/Number2/Halo", "Numbers/Number3/Halo"},
       "HintNotReachedNumber"},
      {Mistake::HourFromNearestNumber,
       SimpleTime(12, 10),
       {"HourHand/Glow", "Numbers/Number12/Halo", "Numbers/Number1/Halo"},
       "HintPassedNumber"},
      {Mistake::MinuteHandNumber, SimpleTime(3, 20), {"MinuteNumbers"}, "HintMinuteNumbers"},
      {Mistake::QuarterPastTo, SimpleTime(3, 45), {"HalfShade"}, "HintQuarterPastTo"},
  };
  const std::vector<std::string> all{"HourHand/Glow",        "MinuteHand/Glow",
                                     "MinuteNumbers",        "HalfShade",
                                     "Numbers/Number1/Halo", "Numbers/Number2/Halo",
                                     "Numbers/Number3/Halo", "Numbers/Number12/Halo"};
  for (const Case& c : cases) {
    SCOPED_TRACE(MistakeName(c.mistake) + (" at " + c.asked.ToString()));
    help->Show(c.mistake, c.asked);
    s.H.Steps(3);
    for (const std::string& path : all)
      EXPECT_EQ(on(path), std::find(c.shown.begin(), c.shown.end(), path) != c.shown.end()) << path;
    s.H.Steps(200);  // the voice says the line once it is free
    EXPECT_TRUE(s.H.Get<TextRenderer>("SpokenTime")->GetText() ==
                s.H.Rt().Service<Localization>().Get(c.line));
    s.H.Steps(200);
    EXPECT_EQ(help->Showing(), Mistake::None) << "the picture goes after a while";
    EXPECT_FALSE(on(c.shown.front()));
  }
  // quarter to: the long hand belongs in the left half, so the shade is turned round
  help->Show(Mistake::QuarterPastTo, SimpleTime(3, 45));
  EXPECT_NEAR(std::fabs(s.H.Find("Clock/HalfShade")->GetTransform().LocalEulerAngles().z), 180,
              0.01);
  EXPECT_TRUE(s.H.Errors().empty()) << s.H.Errors().front();
}

}  // namespace
}  // namespace cj
