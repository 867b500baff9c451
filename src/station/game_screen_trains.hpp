#pragma once
// The station game. The timetable asks for an arrival time; the child sets the clock and pulls
// the bell, and a close enough time brings a train into the station. Then the departure time
// asks, and a close enough time sends the train out. Each train that leaves earns a star, three
// stars raise the level, and higher levels ask finer times with less room for error. After the
// last level the next bell brings one more train whatever the clock shows, and its arrival
// ends the game.
#include <cstdint>
#include <string>
#include <vector>

#include "clock/simple_time.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"
#include "runtime/core/ref.hpp"
#include "trains/train_description.hpp"

namespace cj {

class Animator;
class AngleSetter;
class ClockHandConnector;
class HintHands;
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

  static constexpr int _kMaxStars = 3;
  // Seconds into the celebration before a tap ends it, so that the tap that pulled the bell
  // or a stray touch does not cut the fanfare at once.
  static constexpr float kCelebrationTapAfter = 1.0f;

  void OnStart() override;
  // Runs the victory's celebration while it lasts.
  void OnUpdate() override;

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

  SimpleTime GetRandomTime();
  int GetRequiredAccuracy() const;
  int GetDepartureDelay();
  // The minutes between the times a level asks: 60 at the first (full hours), 30, 15, 10, 5,
  // then 1.
  static int MinuteStep(int level);
  void GenerateRandomTime();
  // A tap on a timetable row: its time is said.
  void SayArrivalTime();
  void SayDepartureTime();

  static const char* TrainStateName(TrainState state);

  int Level() const { return _level; }
  int NumStars() const { return _numStars; }
  TrainState GetTrainState() const { return _trainState; }
  bool Celebrating() const { return _celebrating >= 0; }
  int WrongAnswers() const { return _wrongAnswers; }
  const SimpleTime& ArrivalTime() const { return _arrivalTime; }
  const SimpleTime& DepartureTime() const { return _departureTime; }
  Rails::EngineDriver* TrainDriver() const { return _trainDriver.Get(); }
  Rails::Car* HeadCar() const { return _headCar.Get(); }

 private:
  // True when the clock is within the level's accuracy of `asked`.
  bool ClockShows(const SimpleTime& asked) const;
  // The wrong-answer feedback on a timetable row, only while the row is idle.
  void ShowIncorrect(Animator* row);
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
};

}  // namespace cj
