// SPDX-License-Identifier: MIT
#include "platform/sdl_audio/mixer_audio.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace cj {
namespace {

// The mixer on SDL's dummy driver: it mixes in real time without a sound card.
TEST(MixerAudio, LoadsPlaysStopsAndPauses) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio mixer;
  ASSERT_TRUE(mixer.Open()) << mixer.LastError();
  std::string error;
  std::string dir = std::string(CJ_SOURCE_DIR) + "/tests/fixtures/audio/";
  auto clip = mixer.Load("audio/beep.ogg", dir + "beep.ogg", error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_NEAR(clip->Length, 0.25f, 0.01f);
  EXPECT_EQ(mixer.Load("audio/broken.ogg", dir + "broken.ogg", error), nullptr);
  EXPECT_FALSE(error.empty());

  int first = mixer.Play(clip, 1.0f, true);
  ASSERT_GE(first, 0);
  EXPECT_TRUE(mixer.IsPlaying(first));
  mixer.PauseAll();
  EXPECT_TRUE(mixer.IsPlaying(first));  // paused still counts as playing
  mixer.ResumeAll();
  mixer.SetMuted(true);
  EXPECT_TRUE(mixer.IsPlaying(first));
  mixer.Stop(first);
  EXPECT_FALSE(mixer.IsPlaying(first));
  // a new voice on the same channel does not revive the old handle
  int second = mixer.Play(clip, 0.5f, true);
  EXPECT_NE(second, first);
  EXPECT_FALSE(mixer.IsPlaying(first));
  EXPECT_TRUE(mixer.IsPlaying(second));
  clip.reset();
  mixer.Close();
  EXPECT_FALSE(mixer.IsPlaying(second));
}

}  // namespace
}  // namespace cj
