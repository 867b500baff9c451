// SPDX-License-Identifier: MIT
#pragma once
// Sits on the star block's animated object and passes its animation events to the game.
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class GameScreenTrains;

class StarBlockHelper : public Component {
 public:
  Ref<GameScreenTrains> TrainGame;

  void OnStarLanded();         // a star has landed in its place
  void OnLevelUp();            // the grouped stars raise the level
  void OnLevelUpDone();        // the level-up animation has ended
  void OnStarBeginGrouping();  // the three stars start to gather
};

}  // namespace cj
