// SPDX-License-Identifier: MIT
#pragma once
// The station game. The timetable asks for an arrival time; the child sets the clock and pulls
// the bell, and a close enough time brings a train into the station. Then the departure time
// asks, and a close enough time sends the train out. Each train that leaves earns a star, three
// stars raise the level, and higher levels ask finer times with less room for error. After the
// last level the next bell brings one more train whatever the clock shows, and its arrival
// ends the game.
// Arrivals are set rounds or read rounds (a parent's choice; by default they take turns within
// a level, the first train of a level set): in a read round the clock turns to the asked time by
// itself and holds it, and the timetable shows three cards, one of them the time on the clock;
// the right card brings the train. A wrong answer whose time is a known mistake in reading the
// clock is named, in the log and in the help that follows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clock/reading_mistakes.hpp"
#include "clock/simple_time.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"
#include "runtime/core/ref.hpp"
#include "station/practice_picker.hpp"
#include "trains/train_description.hpp"

namespace cj {

class Animator;
class AngleSetter;
class ClockHandConnector;
class ClockHold;
class HintHands;
class MistakeHints;
class Object;
class ParticleSystem;
class RelativeAngleTrigger;
class SoundPlayer;
class TextRenderer;
class TimeVoicePlayer;
namespace Rails {
class Car;
class EngineDriver;
class RailCurve;
}  // namespace Rails

class GameScreenTrains : public Component {
 public:
  enum class TrainState : std::int32_t { None = 0, Arriving = 1, Arrived = 2, Leaving = 3 };
  enum class Round { Set, Read };

  Ref<ClockHandConnector> MinuteHand;  // the clock the child sets
  Ref<RelativeAngleTrigger> BellTrigger;
  Ref<cj::SoundPlayer> SoundPlayer;
  Ref<TextRenderer> ArrivalTimeLabel;
  Ref<TextRenderer> DepartureTimeLabel;
  Ref<TextRenderer> LevelIndicator;
  Ref<Animator> GameFlow;           // trigger "NewTrain", bool "EndGame"
  Ref<Animator> ArrivalNotifier;    // the timetable rows: triggers "ShowCorrect", "ShowIncorrect",
  Ref<Animator> DepartureNotifier;  // bool "Active", idle state "timetableitem_idle_active"
  Ref<Animator> StarBlock;          // triggers "AddStar", "NewLevel"
  Ref<ParticleSystem> NewStarParticles;
  Ref<ParticleSystem> NewLevelParticles;
  Ref<ParticleSystem> EndGameParticles;
  // The curve in whose local space the station and exit points are given.
  Ref<Rails::RailCurve> Rail;
  int StartLevel = 1;
  int EndLevel = 8;  // reaching it ends the game
  // Stopping points in Rail's local space; entry k is for a train of k + 1 cars.
  std::vector<Vec3> CoordsStation;
  std::vector<Vec3> CoordsExit;
  // Entry k describes the trains of level k + 1.
  std::vector<Rails::TrainDescription> TrainPrefabs;
  // World point where new trains are put on the rails.
  Vec3 TrainSpawnPosition;
  // Says the asked time when a timetable row becomes active and when the child taps the row.
  Ref<TimeVoicePlayer> TimeVoice;
  // Optional: the hand dragging of the clock, whose hour hand is let go onto the level's step.
  Ref<AngleSetter> HandSetter;
  // Optional: the ghost hands and the rim mark that help after a wrong answer.
  Ref<HintHands> Hints;
  // Starts at the level and stars of the last visit and keeps them, with the rights of each
  // level, in the preferences.
  bool RememberProgress = false;
  // Seconds the victory is celebrated once the last train stands in the station, before the
  // welcome screen; a tap ends it sooner.
  float CelebrationTime = 6;
  // Seconds into the celebration at which "Well done!" is said, after the fanfare's call.
  float PraiseDelay = 2.2f;
  // Optional, for read rounds: the three cards (timetable row animators, each with a time
  // label among its children), the board that holds them, the hold that turns the clock.
  // Without all of them every round is a set round.
  std::vector<Ref<Animator>> Cards;
  std::vector<Ref<TextRenderer>> CardLabels;
  Ref<Object> CardBoard;
  Ref<ClockHold> Hold;
  // Optional: the help that names a mistake.
  Ref<MistakeHints> MistakeHelp;

  static constexpr int _kMaxStars = 3;
  // Seconds into the celebration before a tap ends it, so that the tap that pulled the bell
  // or a stray touch does not cut the fanfare at once.
  static constexpr float kCelebrationTapAfter = 1.0f;

  void OnStart() override;
  // Runs the victory's celebration while it lasts.
  void OnUpdate() override;
  double NextChangeIn() const override;

  // Loads the welcome scene at once.
  void GoBack();
  // The bell's callback.
  void SignalTheTrain();
  void RequestArrival();
  void RequestDeparture();
  Rails::Car* SpawnTrain();
  void OnTrainGoalReached();
  void OnTrainArrived();
  void OnTrainLeft();
  // Called by the star block's animation events.
  void OnStarLanded();
  void LevelUp();
  void LevelUpDone();

  // A time of the level's minutes: every one alike until the child has practice scores, then
  // weighted by them.
  SimpleTime GetRandomTime();
  int GetRequiredAccuracy() const;
  int GetDepartureDelay();
  // The minutes between the times a level asks: 60 at the first (full hours), 30, 15, 10, 5,
  // then 1.
  static int MinuteStep(int level);
  void GenerateRandomTime();
  // A tap on a timetable row: its time is said (in a read round, the time the clock shows).
  void SayArrivalTime();
  void SayDepartureTime();
  // A tap on card `index` of a read round: its time is said, and it answers.
  void TapCard(int index);
  // The mistakes the wrong cards of a level show: more kinds as the minutes get finer.
  static std::vector<Mistake> MistakesOfLevel(int level);

  static const char* TrainStateName(TrainState state);

  int Level() const { return _level; }
  int NumStars() const { return _numStars; }
  TrainState GetTrainState() const { return _trainState; }
  bool Celebrating() const { return _celebrating >= 0; }
  int WrongAnswers() const { return _wrongAnswers; }
  const SimpleTime& ArrivalTime() const { return _arrivalTime; }
  const SimpleTime& DepartureTime() const { return _departureTime; }
  Round CurrentRound() const { return _round; }
  const std::vector<ReadingMistakes::Card>& ShownCards() const { return _cards; }
  const PracticePicker::Scores& PracticeScores() const { return _practice; }
  Rails::EngineDriver* TrainDriver() const { return _trainDriver.Get(); }
  Rails::Car* HeadCar() const { return _headCar.Get(); }

 private:
  // True when the clock is within the level's accuracy of `asked`.
  bool ClockShows(const SimpleTime& asked) const;
  // A new arrival time, in a set or a read round, and the arrival row asks it.
  void AskArrival();
  bool ReadRoundsPossible() const;
  void BeginReadRound();
  void EndReadRound();
  // The right arrival answer: the train is sent in.
  void SendTrainIn();
  // A wrong set answer for `asked`: the mistake is named, or the ghost hands help. `shown`:
  // the row showed it (not a pull during its shake).
  void OnWrongSetAnswer(const SimpleTime& asked, bool shown);
  // The wrong-answer feedback on a timetable row or card, only while it is idle; false when
  // it was not.
  bool ShowIncorrect(Animator* row);
  // Counted with the progress when RememberProgress is on.
  void CountMistake(Mistake mistake);
  // An answer for `asked` moves the practice scores (stored when RememberProgress is on): right
  // at the first try, or wrong with `mistake`.
  void Practise(const SimpleTime& asked, bool right, Mistake mistake);
  void LoadPracticeScores();
  // A wrong answer for `asked`: the ghost hands show it, and from the second the dial marks
  // the minute and the hour.
  void GiveHint(const SimpleTime& asked);
  // A right answer: the hints of that time end.
  void EndHints();
  // The last train stands in the station: the fanfare and applause, the praise, and then the
  // welcome screen.
  void Celebrate();
  // Stores the level and stars when RememberProgress is on.
  void SaveProgress();
  void SetRowActive(Animator* row, bool active);
  // A new timetable: the ticks of the last train's answers go.
  void ClearAnswers();
  // Shows the level and lets the hour hand settle on its step.
  void ShowLevel();
  // Rail's local point for a train of `numCars` cars, in world space.
  Vec3 GoalFor(const std::vector<Vec3>& coords, int numCars, const char* what);
  void SetText(TextRenderer* label, const std::string& text);
  void Play(const char* sound);
  static void Restart(ParticleSystem* particles);

  int _level = 1;
  int _numStars = 0;
  SimpleTime _arrivalTime{12, 0};
  SimpleTime _departureTime{1, 0};
  Ref<Rails::EngineDriver> _trainDriver;
  Ref<Rails::Car> _headCar;
  TrainState _trainState = TrainState::None;
  int _wrongAnswers = 0;     // for the time being asked
  double _celebrating = -1;  // seconds into the celebration, -1 before it
  bool _praised = false;
  Round _round = Round::Set;
  std::vector<ReadingMistakes::Card> _cards;  // of the read round, in the order shown
  PracticePicker::Scores _practice;
  std::optional<SimpleTime> _lastAsked;  // the arrival asked before this one
};

}  // namespace cj
