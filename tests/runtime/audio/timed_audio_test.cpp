// SPDX-License-Identifier: MIT
#include "runtime/audio/timed_audio.hpp"

#include <gtest/gtest.h>

#include "runtime/core/game_time.hpp"

namespace cj {
namespace {

// A headless run plays thousands of sounds over its scene cycles: only the live ones are held.
TEST(TimedAudioTest, FinishedVoicesAreForgottenAndReadAsStopped) {
  GameTime time;
  TimedAudio audio(time);
  auto clip = std::make_shared<AudioClip>();
  clip->Length = 0.5f;
  int looping = audio.Play(clip, 1, true);
  int first = audio.Play(clip, 1, false);
  for (int i = 0; i < 1000; ++i) {
    time.BeginFrame(1.0f);
    audio.Play(clip, 1, false);
  }
  EXPECT_LE(audio.VoiceCount(), 3u) << "the loop, the sound just started and the one before it";
  EXPECT_TRUE(audio.IsPlaying(looping));
  EXPECT_FALSE(audio.IsPlaying(first));
}

}  // namespace
}  // namespace cj
