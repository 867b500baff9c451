#include "runtime/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/audio/audio_components.hpp"
#include "runtime/audio/timed_audio.hpp"
#include "runtime/data/assets.hpp"

namespace cj {
namespace {

constexpr float kDt = 0.05f;

struct AudioFixture : ::testing::Test {
  Harness h;
  AudioFixture() {
    RegisterAudioComponents(h.Reg());
    h.Rt().Service<Assets>().SetRoot(std::string(CJ_SOURCE_DIR) + "/tests/fixtures");
  }
  AudioSource* Load(const std::string& clip, bool playOnStart = false, bool loop = false) {
    auto roots =
        h.Load(R"({"objects": [{"name": "Sounds", "children": [{"name": "Beep", "components": [
             {"type": "AudioSource", "Clip": ")" +
               clip + R"(", "PlayOnStart": )" + (playOnStart ? "true" : "false") + R"(, "Loop": )" +
               (loop ? "true" : "false") + "}]}]}]}");
    return roots.at(0)->Find("Beep")->GetComponent<AudioSource>();
  }
  int Count(const std::string& line) {
    int n = 0;
    for (auto& l : h.TraceLines()) n += l == line;
    return n;
  }
};

TEST_F(AudioFixture, PlaysForItsLengthInGameTime) {
  AudioSource* s = Load("audio/beep.ogg");
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(s->ClipLength(), 0.25f, 0.005f);
  h.Step(kDt);
  EXPECT_FALSE(s->IsPlaying());
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(Count("trace audio play Sounds/Beep"), 1);
  h.Steps(4, kDt);  // 0.20 s of a 0.25 s clip
  EXPECT_TRUE(s->IsPlaying());
  h.Steps(2, kDt);
  EXPECT_FALSE(s->IsPlaying());
  // it ended by itself: no stop line
  EXPECT_EQ(Count("trace audio stop Sounds/Beep"), 0);
}

TEST_F(AudioFixture, PlayRestartsAndStopStops) {
  AudioSource* s = Load("audio/beep.ogg");
  s->Play();
  h.Steps(4, kDt);
  s->Play();  // starts over: another full length from here
  h.Steps(4, kDt);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(Count("trace audio play Sounds/Beep"), 2);
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  s->Stop();  // stopping a silent source writes nothing
  EXPECT_EQ(Count("trace audio stop Sounds/Beep"), 1);
}

TEST_F(AudioFixture, PlayOnStartLoopAndPause) {
  AudioSource* s = Load("audio/beep.ogg", true, true);
  h.Step(kDt);
  EXPECT_TRUE(s->IsPlaying());
  h.Steps(20, kDt);
  EXPECT_TRUE(s->IsPlaying());  // a loop never ends by itself
  s->Loop = false;
  s->Play();
  h.Rt().Service<Audio>().PauseAll();
  h.Steps(20, kDt);  // paused voices keep their place
  h.Rt().Service<Audio>().ResumeAll();
  EXPECT_TRUE(s->IsPlaying());
  h.Steps(6, kDt);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioFixture, UnreadableSoundFileLogsOnceAndPlaysNothing) {
  for (const char* file : {"audio/missing.ogg", "audio/broken.ogg"}) {
    SCOPED_TRACE(file);
    h.Log().ClearCaptured();
    h.Rt().Trace().ClearLines();
    AudioSource* s = Load(file);
    ASSERT_EQ(h.Errors().size(), 1u);
    EXPECT_NE(h.Errors()[0].find(file), std::string::npos);
    s->Play();
    h.Step(kDt);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->ClipLength(), 0.0f);
    EXPECT_EQ(Count("trace audio play Sounds/Beep"), 0);
  }
}

// The time-keeping backend, decoding on the loading thread as the mixer does.
class OffThreadAudio : public TimedAudio {
 public:
  using TimedAudio::TimedAudio;
  bool LoadsOffThread() const override { return true; }
};

TEST_F(AudioFixture, OffTheMainThreadAClipIsReadyWhenFirstUsedAndABrokenOneIsNamed) {
  auto& audio = h.Rt().Service<Audio>();
  audio.SetBackend(std::make_unique<OffThreadAudio>(h.Rt().Time()));
  auto roots = h.Load(R"({"objects": [{"name": "Sounds", "children": [
      {"name": "Beep", "components": [{"type": "AudioSource", "Clip": "audio/beep.ogg"}]},
      {"name": "Broken", "components": [{"type": "AudioSource", "Clip": "audio/broken.ogg"}]},
      {"name": "Again", "components": [{"type": "AudioSource", "Clip": "audio/beep.ogg"}]}]}]})");
  auto source = [&](const char* name) {
    return roots.at(0)->Find(name)->GetComponent<AudioSource>();
  };
  EXPECT_TRUE(h.Errors().empty());  // still decoding
  source("Beep")->Play();
  EXPECT_TRUE(source("Beep")->IsPlaying());
  EXPECT_NEAR(source("Again")->ClipLength(), 0.25f, 0.005f);
  ASSERT_EQ(h.Errors().size(), 1u);
  EXPECT_NE(h.Errors()[0].find("audio/broken.ogg"), std::string::npos);
  source("Broken")->Play();
  EXPECT_EQ(source("Broken")->ClipLength(), 0.0f);
  EXPECT_EQ(Count("trace audio play Sounds/Broken"), 0);
  EXPECT_EQ(h.Errors().size(), 1u);  // a file that failed is not tried again
  h.Steps(6, kDt);
  EXPECT_FALSE(source("Beep")->IsPlaying());
}

TEST_F(AudioFixture, ASourceLeftUnreadIsReadWhenAskedOrWhenItPlays) {
  auto roots = h.Load(R"({"objects": [{"name": "Sounds", "children": [
      {"name": "Beep", "components": [{"type": "AudioSource", "Clip": "audio/beep.ogg", "Preload": false}]}]}]})");
  AudioSource* s = roots.at(0)->Find("Beep")->GetComponent<AudioSource>();
  EXPECT_FALSE(s->ClipLoaded());
  s->LoadClip();
  EXPECT_TRUE(s->ClipLoaded());
  s->Play();
  s->UnloadClip();  // stops it too
  EXPECT_FALSE(s->ClipLoaded());
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(Count("trace audio stop Sounds/Beep"), 1);
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(Count("trace audio play Sounds/Beep"), 2);
}

}  // namespace
}  // namespace cj
