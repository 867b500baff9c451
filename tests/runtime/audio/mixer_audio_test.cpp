// SPDX-License-Identifier: MIT
#include "platform/sdl_audio/mixer_audio.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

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

// A fresh process decodes a sound on one thread while others make surfaces, as the first scene's
// pictures do, all let go at once. SDL, asked for the processor's features by two threads at
// once, could read none and then fail every sound; a race of twelve threads made that happen in
// about one start in eight before the mixer asked first.
bool DecodesWhileSurfacesAreMade() {
  MixerAudio mixer;
  if (!mixer.Open()) return false;
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::atomic<bool> decoded{false};
  constexpr int kThreads = 12;
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      ++ready;
      while (!go) {
      }
      if (i == 0) {
        std::string error;
        decoded = mixer.Load("audio/beep.ogg",
                             std::string(CJ_SOURCE_DIR) + "/tests/fixtures/audio/beep.ogg",
                             error) != nullptr;
      } else {
        SDL_FreeSurface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888));
      }
    });
  }
  while (ready < kThreads) {
  }
  go = true;
  for (auto& thread : threads) thread.join();
  return decoded;
}

TEST(MixerAudioDeathTest, DecodesWhileOtherThreadsFirstUseSdl) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // each start runs in a process of its own, where SDL has not yet looked at the processor
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int start = 0; start < 40; ++start)
    EXPECT_EXIT(std::_Exit(DecodesWhileSurfacesAreMade() ? 0 : 1), testing::ExitedWithCode(0), "")
        << "start " << start;
}

}  // namespace
}  // namespace cj
