// SPDX-License-Identifier: MIT
#include "station/game_screen_trains.hpp"

#include <algorithm>
#include <cstdlib>

#include "clock/angle_setter.hpp"
#include "clock/clock_hand_connector.hpp"
#include "clock/day_time_text.hpp"
#include "clock/dial.hpp"
#include "clock/time_voice_player.hpp"
#include "driving/engine_driver.hpp"
#include "input/scene_back_key.hpp"
#include "input/touch_keeper.hpp"
#include "rails/rail_curve.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/random.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/scene_manager.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/render/particle_system.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/localization.hpp"
#include "runtime/ui/ui_tools.hpp"
#include "settings/parent_settings.hpp"
#include "settings/station_progress.hpp"
#include "sound/sound_player.hpp"
#include "station/clock_hold.hpp"
#include "station/hint_hands.hpp"
#include "station/mistake_hints.hpp"
#include "toys/relative_angle_trigger.hpp"
#include "trains/car.hpp"
#include "trains/spawn_train.hpp"

namespace cj {

namespace {
constexpr const char* kIdleState = "timetableitem_idle_active";
constexpr const char* kDoneState = "timetableitem_done";  // the row's tick after a right answer
constexpr const char* kInactiveState = "timetableitem_idle_inactive";
}  // namespace

void GameScreenTrains::OnStart() {
  _level = StartLevel;
  if (RememberProgress) {
    StationProgress progress(Prefs(), Log());
    _level = progress.Level(StartLevel, EndLevel - 1);
    _numStars = progress.Stars(_kMaxStars);
    if (Animator* stars = StarBlock.Get()) stars->Play("Stars" + std::to_string(_numStars));
    progress.SetLastPlayed(Device().Today());
    LoadPracticeScores();
  }
  if (RelativeAngleTrigger* bell = BellTrigger.Get())
    bell->OnTrigger.Add(this, [this] { SignalTheTrain(); });
  if (TouchKeeper* keeper = TouchKeeper::Instance(GetRuntime()))
    keeper->OnTouchStarted.Add(this, [this](Touch&) {
      if (_celebrating >= kCelebrationTapAfter) GoBack();
    });
  SetRowActive(DepartureNotifier.Get(), false);
  AskArrival();
  for (Animator* row : {ArrivalNotifier.Get(), DepartureNotifier.Get()})
    if (row) UITools::SetChildrenActive(row->GetObject(), true);
  ShowLevel();
}

void GameScreenTrains::ShowLevel() {
  SetText(LevelIndicator.Get(), std::to_string(_level));
  if (AngleSetter* hands = HandSetter.Get()) hands->HourHandStep = MinuteStep(_level);
}

int GameScreenTrains::MinuteStep(int level) {
  switch (level) {
    case 2:
      return 30;
    case 3:
      return 15;
    case 4:
      return 10;
    case 5:
      return 5;
    default:
      return level <= 1 ? 60 : 1;
  }
}

void GameScreenTrains::OnUpdate() {
  if (_celebrating < 0) return;
  _celebrating += Time().DeltaTime();
  if (!_praised && _celebrating >= PraiseDelay) {
    _praised = true;
    if (TimeVoicePlayer* voice = TimeVoice.Get()) {
      auto text = GetRuntime().Service<Localization>().TryGet("WellDone");
      voice->SayPhrase("WellDone", text ? *text : "Well done!");
    }
  }
  if (_celebrating >= CelebrationTime) GoBack();
}

double GameScreenTrains::NextChangeIn() const {
  return _celebrating < 0 ? FrameDue::kNever : 0;
}

void GameScreenTrains::Celebrate() {
  if (_celebrating >= 0) return;
  _celebrating = 0;
  // the crowd on the platform cheers under the fanfare
  Play("Fanfare");
  Play("Applause");
  Restart(EndGameParticles.Get());
}

void GameScreenTrains::GoBack() {
  Scenes().LoadScene(SceneBackKey::kHomeScene);
}

void GameScreenTrains::SignalTheTrain() {
  Play("Bell");
  switch (_trainState) {
    case TrainState::Arrived:
      RequestDeparture();
      break;
    case TrainState::None:
      RequestArrival();
      break;
    case TrainState::Arriving:
    case TrainState::Leaving:
      break;
  }
}

bool GameScreenTrains::ClockShows(const SimpleTime& asked) const {
  const ClockHandConnector* clock = MinuteHand.Get();
  if (!clock) return false;
  return DialDistanceInMinutes(clock->GetSimpleTime(), asked) < GetRequiredAccuracy();
}

void GameScreenTrains::RequestArrival() {
  // a read round is answered on the cards: the bell only rings
  if (_round == Round::Read) return;
  if (!ClockShows(_arrivalTime) && _level != EndLevel) {
    OnWrongSetAnswer(_arrivalTime, ShowIncorrect(ArrivalNotifier.Get()));
    return;
  }
  // the free train after the victory is no answer; the hand that points at the rope goes
  if (_level >= EndLevel) {
    if (Animator* flow = GameFlow.Get()) flow->SetBool("TrainCalled", true);
  } else {
    if (RememberProgress) StationProgress(Prefs(), Log()).CountRight(_level, _wrongAnswers > 0);
    if (_wrongAnswers == 0) Practise(_arrivalTime, true, Mistake::None);
  }
  SendTrainIn();
}

void GameScreenTrains::OnWrongSetAnswer(const SimpleTime& asked, bool shown) {
  const ClockHandConnector* clock = MinuteHand.Get();
  const Mistake mistake =
      clock ? ReadingMistakes::Classify(asked, clock->GetSimpleTime(), GetRequiredAccuracy())
            : Mistake::None;
  // pulls during the row's shake are no new answers
  if (shown) {
    Log().Info("Mistake: {0}", MistakeName(mistake));
    CountMistake(mistake);
    Practise(asked, false, mistake);
  }
  MistakeHints* help = MistakeHelp.Get();
  if (mistake == Mistake::None || !help) return GiveHint(asked);
  _wrongAnswers += 1;
  if (shown) help->Show(mistake, asked);
}

void GameScreenTrains::SendTrainIn() {
  EndHints();
  Rails::Car* head = SpawnTrain();
  if (!head) return;
  const int numCars = head->GetTrainLength();
  if (Rails::EngineDriver* driver = _trainDriver.Get()) {
    driver->SetGoal(GoalFor(CoordsStation, numCars, "CoordsStation"));
    driver->OnGoalReached.Add(this, [this] { OnTrainGoalReached(); });
  }
  _trainState = TrainState::Arriving;
  if (Animator* row = ArrivalNotifier.Get()) {
    row->SetTrigger("ShowCorrect");
    row->SetBool("Active", false);
  }
  Play("EngineArrive");
  // the train carries the level as its number
  if (auto* number = head->GetObject().GetComponentInChildren<TextRenderer>())
    number->SetText(std::to_string(_level));
}

Rails::Car* GameScreenTrains::SpawnTrain() {
  if (_level < 1 || _level > static_cast<int>(TrainPrefabs.size())) {
    Log().Error("SpawnTrain: no train description for level {0}", _level);
    return nullptr;
  }
  const Rails::TrainDescription& train = TrainPrefabs[static_cast<size_t>(_level - 1)];
  const int numCars = _numStars + static_cast<int>(train.Cars.size()) - 2;
  Rails::Car* head = Rails::SpawnTrain(GetRuntime(), train, numCars, TrainSpawnPosition,
                                       Rails::Direction::Backward);
  if (!head) {
    Log().Error("SpawnTrain: no train could be put on the rails at {0} {1}", TrainSpawnPosition.x,
                TrainSpawnPosition.y);
    return nullptr;
  }
  _headCar.Reset(head);
  _trainDriver.Reset(dynamic_cast<Rails::EngineDriver*>(head->Engine()));
  return head;
}

void GameScreenTrains::OnTrainGoalReached() {
  switch (_trainState) {
    case TrainState::Arriving:
      OnTrainArrived();
      break;
    case TrainState::Leaving:
      OnTrainLeft();
      break;
    case TrainState::None:
    case TrainState::Arrived:
      Log().Error("Invalid train state: {0}", TrainStateName(_trainState));
      break;
  }
}

void GameScreenTrains::OnTrainArrived() {
  _trainState = TrainState::Arrived;
  if (_level >= EndLevel) {
    Celebrate();
    return;
  }
  if (Object* board = CardBoard.Get()) board->SetActive(false);
  SetRowActive(ArrivalNotifier.Get(), false);
  SetRowActive(DepartureNotifier.Get(), true);
}

void GameScreenTrains::RequestDeparture() {
  if (!ClockShows(_departureTime)) {
    OnWrongSetAnswer(_departureTime, ShowIncorrect(DepartureNotifier.Get()));
    return;
  }
  if (RememberProgress) StationProgress(Prefs(), Log()).CountRight(_level, _wrongAnswers > 0);
  if (_wrongAnswers == 0) Practise(_departureTime, true, Mistake::None);
  EndHints();
  Rails::Car* head = _headCar.Get();
  Rails::EngineDriver* driver = _trainDriver.Get();
  if (!head || !driver) {
    Log().Error("RequestDeparture: the train in the station is gone");
    return;
  }
  driver->SetGoal(GoalFor(CoordsExit, head->GetTrainLength(), "CoordsExit"));
  _trainState = TrainState::Leaving;
  if (Animator* row = DepartureNotifier.Get()) {
    row->SetTrigger("ShowCorrect");
    row->SetBool("Active", false);
  }
  Play("EngineDepart");
}

void GameScreenTrains::OnTrainLeft() {
  if (Rails::EngineDriver* driver = _trainDriver.Get())
    if (auto* car = driver->GetObject().GetComponent<Rails::Car>()) car->DestroyTrain();
  _trainState = TrainState::None;
  _trainDriver.Reset();
  _headCar.Reset();
  _numStars += 1;
  SaveProgress();
  if (Animator* stars = StarBlock.Get()) stars->SetTrigger("AddStar");
  Restart(NewStarParticles.Get());
  Play("NewStar");
}

void GameScreenTrains::OnStarLanded() {
  Play("StarLanding");
  if (_numStars >= _kMaxStars) {
    if (Animator* stars = StarBlock.Get()) stars->SetTrigger("NewLevel");
    return;
  }
  if (Animator* flow = GameFlow.Get()) flow->SetTrigger("NewTrain");
  AskArrival();
}

void GameScreenTrains::LevelUp() {
  _level += 1;
  if (_level < EndLevel) {
    _numStars = 0;
    SaveProgress();
    ShowLevel();
    Restart(NewLevelParticles.Get());
  } else {
    // the sign keeps the last level, and its three stars stay gold
    SetText(LevelIndicator.Get(), std::to_string(EndLevel - 1));
    if (Animator* stars = StarBlock.Get()) stars->SetBool("Won", true);
    Restart(EndGameParticles.Get());
  }
  Play("NewLevel");
}

void GameScreenTrains::LevelUpDone() {
  if (_level < EndLevel) {
    AskArrival();
  } else {
    if (Animator* flow = GameFlow.Get()) flow->SetBool("EndGame", true);
    // the last train is asked no departure: the last level's answers and time go
    ClearAnswers();
    SetText(DepartureTimeLabel.Get(), "");
    // "Victory!" in the child's language where the table has it
    auto text = GetRuntime().Service<Localization>().TryGet("Victory");
    SetText(ArrivalTimeLabel.Get(), text ? *text : "Victory!");
  }
  if (Animator* flow = GameFlow.Get()) flow->SetTrigger("NewTrain");
}

SimpleTime GameScreenTrains::GetRandomTime() {
  const bool practised =
      std::any_of(_practice.Times.begin(), _practice.Times.end(), [](int s) { return s != 0; }) ||
      std::any_of(_practice.Mistakes.begin(), _practice.Mistakes.end(),
                  [](int s) { return s != 0; });
  if (practised) {
    std::vector<SimpleTime> candidates;
    for (int hour = 1; hour <= 12; ++hour)
      for (int minute = 0; minute < 60; minute += MinuteStep(_level))
        candidates.emplace_back(hour, minute);
    return PracticePicker::Pick(candidates, _practice, std::nullopt, Random());
  }
  // no practice yet: every time alike, the hour drawn first, then the minute
  const int hour = Random().Range(1, 13);
  int minute = 0;
  if (_level <= 1)
    minute = 0;
  else if (_level == 2)
    minute = 30 * Random().Range(0, 2);
  else if (_level == 3)
    minute = 15 * Random().Range(0, 4);
  else if (_level == 4)
    minute = 10 * Random().Range(0, 6);
  else if (_level == 5)
    minute = 5 * Random().Range(0, 12);
  else
    minute = Random().Range(0, 60);
  return SimpleTime(hour, minute);
}

int GameScreenTrains::GetDepartureDelay() {
  if (_level <= 1) return 60;
  if (_level == 2) return 30;
  if (_level == 3) return 15 * Random().Range(1, 3);
  if (_level == 4) return 10 * Random().Range(1, 4);
  if (_level == 5) return 5 * Random().Range(1, 6);
  return Random().Range(5, 26);
}

int GameScreenTrains::GetRequiredAccuracy() const {
  if (_level < 5) return 5;
  if (_level == 5) return 3;
  return 1;
}

void GameScreenTrains::GenerateRandomTime() {
  ClearAnswers();
  // never the same time twice in a row (a few draws are enough to leave it)
  _arrivalTime = GetRandomTime();
  for (int tries = 0; _lastAsked && _arrivalTime == *_lastAsked && tries < 8; ++tries)
    _arrivalTime = GetRandomTime();
  _lastAsked = _arrivalTime;
  const int delay = GetDepartureDelay();
  _departureTime = _arrivalTime.AddMinutes(delay);
  // the board follows the flip clock's 12 or 24 hours; on the 24-hour scale the dial's time is
  // told in the waking day
  const int hours = ParentSettings(Prefs(), Log())
                        .FlipClockHours(GetRuntime().Service<Localization>().CurrentLanguage());
  const int arrival = WakingDayHour(_arrivalTime.Hour()) * 60 + _arrivalTime.Minute();
  const int departure = arrival + delay;
  SetText(ArrivalTimeLabel.Get(), DayTimeText(arrival / 60 % 24, arrival % 60, hours));
  SetText(DepartureTimeLabel.Get(), DayTimeText(departure / 60 % 24, departure % 60, hours));
}

const char* GameScreenTrains::TrainStateName(TrainState state) {
  switch (state) {
    case TrainState::None:
      return "None";
    case TrainState::Arriving:
      return "Arriving";
    case TrainState::Arrived:
      return "Arrived";
    case TrainState::Leaving:
      return "Leaving";
  }
  return "?";
}

bool GameScreenTrains::ShowIncorrect(Animator* row) {
  // repeated pulls during the row's animation stay silent apart from the bell
  if (!row || !row->IsInState(kIdleState)) return false;
  row->SetTrigger("ShowIncorrect");
  if (cj::SoundPlayer* sounds = SoundPlayer.Get()) sounds->PlaySoundNoInterrupt("AnswerIncorrect");
  return true;
}

void GameScreenTrains::LoadPracticeScores() {
  const StationProgress progress(Prefs(), Log());
  for (size_t i = 0; i < _practice.Times.size(); ++i)
    _practice.Times[i] = progress.PracticeScore(StationProgress::kTimeKinds[i]);
  for (size_t i = 0; i < _practice.Mistakes.size(); ++i)
    _practice.Mistakes[i] = progress.PracticeScore(StationProgress::kMistakes[i]);
}

void GameScreenTrains::Practise(const SimpleTime& asked, bool right, Mistake mistake) {
  if (_level >= EndLevel) return;
  PracticePicker::Count(_practice, asked, right, mistake);
  if (!RememberProgress) return;
  StationProgress progress(Prefs(), Log());
  for (size_t i = 0; i < _practice.Times.size(); ++i)
    progress.SetPracticeScore(StationProgress::kTimeKinds[i], _practice.Times[i]);
  for (size_t i = 0; i < _practice.Mistakes.size(); ++i)
    progress.SetPracticeScore(StationProgress::kMistakes[i], _practice.Mistakes[i]);
}

void GameScreenTrains::CountMistake(Mistake mistake) {
  if (!RememberProgress || mistake == Mistake::None || _level >= EndLevel) return;
  StationProgress(Prefs(), Log()).CountMistake(_level, MistakeName(mistake));
}

void GameScreenTrains::GiveHint(const SimpleTime& asked) {
  _wrongAnswers += 1;
  HintHands* hints = Hints.Get();
  if (!hints) return;
  hints->ShowGhost(asked);
  if (_wrongAnswers >= 2) hints->MarkTime(asked);
}

void GameScreenTrains::SaveProgress() {
  if (!RememberProgress) return;
  // the third star raises the level: a visit that ends before the level-up starts on the next
  // level; after the victory the next visit begins a new round at the first level (the
  // parents' panel shows the level and can move it)
  int level = _level, stars = _numStars;
  if (stars >= _kMaxStars) level += 1, stars = 0;
  if (level >= EndLevel) level = StartLevel;
  StationProgress(Prefs(), Log()).Save(level, stars);
}

void GameScreenTrains::EndHints() {
  _wrongAnswers = 0;
  if (HintHands* hints = Hints.Get()) hints->ClearMark();
  if (MistakeHints* help = MistakeHelp.Get()) help->Clear();
}

void GameScreenTrains::ClearAnswers() {
  for (Animator* row : {ArrivalNotifier.Get(), DepartureNotifier.Get()})
    if (row && row->IsInState(kDoneState)) row->Play(kInactiveState);
}

void GameScreenTrains::SetRowActive(Animator* row, bool active) {
  if (!row) return;
  row->SetBool("Active", active);
  if (!active) return;
  // a read round starts with the question, not with its answer
  if (row == ArrivalNotifier.Get()) {
    if (_round != Round::Read) SayArrivalTime();
  } else if (row == DepartureNotifier.Get()) {
    SayDepartureTime();
  }
}

void GameScreenTrains::SayArrivalTime() {
  // in a read round a tap on the row, like one on the clock, says the time the clock shows
  if (TimeVoicePlayer* voice = TimeVoice.Get()) voice->SayTime(_arrivalTime);
}

bool GameScreenTrains::ReadRoundsPossible() const {
  return Cards.size() == 3 && CardLabels.size() == 3 && Hold && CardBoard;
}

void GameScreenTrains::AskArrival() {
  GenerateRandomTime();
  _round = Round::Set;
  if (ReadRoundsPossible()) {
    switch (ParentSettings(Prefs(), Log()).StationRounds()) {
      case ParentSettings::Rounds::Set:
        break;
      case ParentSettings::Rounds::Read:
        _round = Round::Read;
        break;
      case ParentSettings::Rounds::Both:
        // the first train of a level is set, then they take turns
        if (_numStars % 2 == 1) _round = Round::Read;
        break;
    }
  }
  if (_round == Round::Read)
    BeginReadRound();
  else
    EndReadRound();
  SetRowActive(ArrivalNotifier.Get(), true);
}

std::vector<Mistake> GameScreenTrains::MistakesOfLevel(int level) {
  std::vector<Mistake> kinds{Mistake::HandsSwapped};
  if (level >= 2) kinds.push_back(Mistake::HourFromNearestNumber);
  if (level >= 3) kinds.push_back(Mistake::QuarterPastTo);
  if (level >= 4) kinds.push_back(Mistake::MinuteHandNumber);
  return kinds;
}

void GameScreenTrains::BeginReadRound() {
  // the mistakes this child makes come first on the wrong cards
  std::vector<Mistake> made;
  for (size_t i = 0; i < std::size(kMistakes); ++i)
    if (_practice.Mistakes[i] > 0) made.push_back(kMistakes[i]);
  _cards = ReadingMistakes::Cards(_arrivalTime, MistakesOfLevel(_level), MinuteStep(_level),
                                  GetRequiredAccuracy(), Random(), made);
  std::string shown;
  for (size_t i = 0; i < _cards.size() && i < CardLabels.size(); ++i) {
    SetText(CardLabels[i].Get(), _cards[i].Time.ToString());
    shown += (i ? " " : "") + _cards[i].Time.ToString();
  }
  Log().Info("Read round: clock {0}, cards {1}", _arrivalTime.ToString(), shown);
  SetText(ArrivalTimeLabel.Get(), "?");
  if (Object* board = CardBoard.Get()) board->SetActive(true);
  for (const Ref<Animator>& card : Cards) SetRowActive(card.Get(), true);
  if (ClockHold* hold = Hold.Get()) hold->TurnTo(_arrivalTime);
}

void GameScreenTrains::EndReadRound() {
  _round = Round::Set;
  if (ClockHold* hold = Hold.Get()) hold->Release();
  if (Object* board = CardBoard.Get()) board->SetActive(false);
}

void GameScreenTrains::TapCard(int index) {
  if (index < 0 || index >= static_cast<int>(_cards.size())) return;
  const ReadingMistakes::Card card = _cards[static_cast<size_t>(index)];
  Animator* row =
      index < static_cast<int>(Cards.size()) ? Cards[static_cast<size_t>(index)].Get() : nullptr;
  if (TimeVoicePlayer* voice = TimeVoice.Get()) voice->SayTime(card.Time);
  // a card answers only while the round asks it; afterwards it only says its time
  if (_round != Round::Read || _trainState != TrainState::None) return;
  if (!card.Right) {
    if (!ShowIncorrect(row)) return;
    Log().Info("Mistake: {0}", MistakeName(card.Kind));
    CountMistake(card.Kind);
    Practise(_arrivalTime, false, card.Kind);
    MistakeHints* help = MistakeHelp.Get();
    if (card.Kind != Mistake::None && help) {
      _wrongAnswers += 1;
      help->Show(card.Kind, _arrivalTime);
    } else {
      // the ghost hands show what the card's time would look like beside the clock
      _wrongAnswers += 1;
      if (HintHands* hints = Hints.Get()) hints->ShowGhost(card.Time);
    }
    return;
  }
  if (RememberProgress && _level < EndLevel)
    StationProgress(Prefs(), Log()).CountRight(_level, _wrongAnswers > 0, true);
  if (_wrongAnswers == 0) Practise(_arrivalTime, true, Mistake::None);
  for (const Ref<Animator>& other : Cards)
    if (Animator* a = other.Get(); a && a != row) a->SetBool("Active", false);
  if (row) {
    row->SetTrigger("ShowCorrect");
    row->SetBool("Active", false);
  }
  SetText(ArrivalTimeLabel.Get(), _arrivalTime.ToString());
  if (ClockHold* hold = Hold.Get()) hold->Release();
  _round = Round::Set;
  SendTrainIn();
}

void GameScreenTrains::SayDepartureTime() {
  if (TimeVoicePlayer* voice = TimeVoice.Get()) voice->SayTime(_departureTime);
}

Vec3 GameScreenTrains::GoalFor(const std::vector<Vec3>& coords, int numCars, const char* what) {
  if (coords.empty()) {
    Log().Error("GameScreenTrains: {0} is empty", what);
    return TrainSpawnPosition;
  }
  size_t index = static_cast<size_t>(std::max(numCars, 1) - 1);
  if (index >= coords.size()) {
    Log().Error("GameScreenTrains: {0} has no entry for a train of {1} cars", what, numCars);
    index = coords.size() - 1;
  }
  const Rails::RailCurve* rail = Rail.Get();
  return rail ? rail->GetTransform().TransformPoint(coords[index]) : coords[index];
}

void GameScreenTrains::SetText(TextRenderer* label, const std::string& text) {
  if (label) label->SetText(text);
}

void GameScreenTrains::Play(const char* sound) {
  if (cj::SoundPlayer* sounds = SoundPlayer.Get()) sounds->PlaySound(sound);
}

void GameScreenTrains::Restart(ParticleSystem* particles) {
  if (!particles) return;
  particles->Stop();
  particles->Play();
}

}  // namespace cj
