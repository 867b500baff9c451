// SPDX-License-Identifier: MIT
#include "station/star_block_helper.hpp"

#include "sound/sound_player.hpp"
#include "station/game_screen_trains.hpp"

namespace cj {

void StarBlockHelper::OnStarLanded() {
  if (GameScreenTrains* game = TrainGame.Get()) game->OnStarLanded();
}

void StarBlockHelper::OnLevelUp() {
  if (GameScreenTrains* game = TrainGame.Get()) game->LevelUp();
}

void StarBlockHelper::OnLevelUpDone() {
  if (GameScreenTrains* game = TrainGame.Get()) game->LevelUpDone();
}

void StarBlockHelper::OnStarBeginGrouping() {
  if (GameScreenTrains* game = TrainGame.Get())
    if (SoundPlayer* sounds = game->SoundPlayer.Get()) sounds->PlaySound("StarGrouping");
}

}  // namespace cj
