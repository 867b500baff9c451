// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/headless/harness.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/audio/audio_components.hpp"
#include "runtime/audio/timed_audio.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/data/assets.hpp"

namespace cj {
namespace {

// The clip of about 0.25 s is five frames long. Its length is only near that value, so the tests
// look after four or six frames and keep off the edge.
constexpr float kDt = 0.05f;

struct AudioFixture : ::testing::Test {
  Harness h;
  AudioFixture() {
    RegisterAudioComponents(h.Reg());
    h.Rt().Service<Assets>().SetRoot(std::string(CJ_SOURCE_DIR) + "/tests/fixtures");
  }
  AudioSource* Load(const std::string& clip, bool playOnStart = false, bool loop = false) {
    // The flags are put into the JSON text as words, since adding a bool to a string would not
    // give true or false.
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
  // A frame without a call to Play shows that the source does not start by itself when PlayOnStart
  // is off.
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
  // By now 0.40 s have passed since the first Play, more than the clip's length; the source still
  // plays because the second Play began again 0.20 s ago.
  h.Steps(4, kDt);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(Count("trace audio play Sounds/Beep"), 2);
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  s->Stop();  // stopping a silent source writes nothing
  // The one line comes from the first Stop; starting over did not write a stop line either.
  EXPECT_EQ(Count("trace audio stop Sounds/Beep"), 1);
}

TEST_F(AudioFixture, PlayOnStartLoopAndPause) {
  AudioSource* s = Load("audio/beep.ogg", true, true);
  h.Step(kDt);
  EXPECT_TRUE(s->IsPlaying());
  // Twenty frames are 1 s, about four times the clip's length.
  h.Steps(20, kDt);
  EXPECT_TRUE(s->IsPlaying());  // a loop never ends by itself
  s->Loop = false;
  // The new voice is started with Loop off, so this one can end.
  s->Play();
  h.Rt().Service<Audio>().PauseAll();
  // Unpaused, the clip would have ended four times over in this second.
  h.Steps(20, kDt);  // paused voices keep their place
  h.Rt().Service<Audio>().ResumeAll();
  EXPECT_TRUE(s->IsPlaying());
  h.Steps(6, kDt);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioFixture, UnreadableSoundFileLogsOnceAndPlaysNothing) {
  for (const char* file : {"audio/missing.ogg", "audio/broken.ogg"}) {
    SCOPED_TRACE(file);
    // Both files go through the same harness, so the log and the trace are emptied to count for
    // this file alone.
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
  // The backend has to be in place before the scene loads, or the clips would be requested from
  // the one it replaces.
  audio.SetBackend(std::make_unique<OffThreadAudio>(h.Rt().Time()));
  auto roots = h.Load(R"({"objects": [{"name": "Sounds", "children": [
      {"name": "Beep", "components": [{"type": "AudioSource", "Clip": "audio/beep.ogg"}]},
      {"name": "Broken", "components": [{"type": "AudioSource", "Clip": "audio/broken.ogg"}]},
      {"name": "Again", "components": [{"type": "AudioSource", "Clip": "audio/beep.ogg"}]}]}]})");
  auto source = [&](const char* name) {
    return roots.at(0)->Find(name)->GetComponent<AudioSource>();
  };
  EXPECT_TRUE(h.Errors().empty());  // still decoding
  // No frame runs between Play and the check, so Play itself has to wait until the clip is
  // decoded.
  source("Beep")->Play();
  EXPECT_TRUE(source("Beep")->IsPlaying());
  EXPECT_NEAR(source("Again")->ClipLength(), 0.25f, 0.005f);
  source("Broken")->Play();
  ASSERT_EQ(h.Errors().size(), 1u);
  EXPECT_NE(h.Errors()[0].find("audio/broken.ogg"), std::string::npos);
  // Asking a failed clip for its length gives 0 and, as the count below shows, adds no second
  // error.
  EXPECT_EQ(source("Broken")->ClipLength(), 0.0f);
  EXPECT_EQ(Count("trace audio play Sounds/Broken"), 0);
  EXPECT_EQ(h.Errors().size(), 1u);  // a file that failed is not tried again
  h.Steps(6, kDt);
  EXPECT_FALSE(source("Beep")->IsPlaying());
}

// Decodes as OffThreadAudio does, but holds the first file until `Open` and notes the order.
class GatedAudio : public OffThreadAudio {
 public:
  using OffThreadAudio::OffThreadAudio;
  std::shared_ptr<AudioClip> Load(const std::string& path, const std::filesystem::path& file,
                                  std::string& error) override {
    {
      // The first caller finds the order empty and sleeps until Open; waiting gives up the mutex,
      // so Open can take it. The inner block releases the lock before the decoding, which would
      // otherwise hold up Open and Order.
      std::unique_lock lock(_mutex);
      _signal.wait(lock, [&] { return _open || !_order.empty(); });
      _order.push_back(path);
    }
    return OffThreadAudio::Load(path, file, error);
  }
  void Open() {
    std::lock_guard lock(_mutex);
    _open = true;
    _signal.notify_all();
  }
  std::vector<std::string> Order() {
    std::lock_guard lock(_mutex);
    // A copy made under the lock, so the caller can read it while the loading thread adds to the
    // original.
    return _order;
  }

 private:
  // Guards _open and _order, which the loading thread and the test's threads share.
  std::mutex _mutex;
  std::condition_variable _signal;
  bool _open = false;
  std::vector<std::string> _order;
};

TEST_F(AudioFixture, ASoundAboutToPlayIsDecodedBeforeTheOnesAheadOfItInLine) {
  auto& audio = h.Rt().Service<Audio>();
  auto gated = std::make_unique<GatedAudio>(h.Rt().Time());
  // Ownership moves to the audio service below; the reference lets the test go on talking to the
  // backend, and is valid as long as the service keeps it.
  GatedAudio& backend = *gated;
  audio.SetBackend(std::move(gated));
  // the first file the thread takes is held, so the others wait in line behind it
  std::string objects;
  for (const char* name : {"beep", "tick", "long", "boop"})
    objects += std::string(objects.empty() ? "" : ",") + R"({"name": ")" + name +
               R"(", "components": [{"type": "AudioSource", "Clip": "audio/)" + name +
               R"(.ogg"}]})";
  auto roots = h.Load(R"({"objects": [{"name": "Sounds", "children": [)" + objects + "]}]}");
  // The main thread blocks in Play until its clip is decoded, so another thread has to open the
  // gate. The delay gives the loading thread time to take its first file and Play time to move its
  // own clip ahead.
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    backend.Open();
  });
  AudioSource* last = roots.at(0)->Find("boop")->GetComponent<AudioSource>();
  last->Play();
  // The thread uses locals by reference, so it has to end before they do.
  opener.join();
  EXPECT_TRUE(last->IsPlaying());
  // the loading thread may or may not have taken the first file before the call
  audio.FinishLoads();
  // The remaining loads are finished, so the order holds all four files.
  std::vector<std::string> order = backend.Order();
  ASSERT_EQ(order.size(), 4u);
  // Gives a position in the order, so a smaller one was decoded earlier.
  auto at = [&](const char* path) { return std::find(order.begin(), order.end(), path); };
  EXPECT_LT(at("audio/boop.ogg"), at("audio/tick.ogg"));
  EXPECT_LT(at("audio/boop.ogg"), at("audio/long.ogg"));
  EXPECT_TRUE(h.Errors().empty());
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
  // The clip was unloaded, so Play has to read the file again before it can start.
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(Count("trace audio play Sounds/Beep"), 2);
}

// The time-keeping backend standing in for a sound device that opens after the first frame:
// not ready until Open, and it counts what it was asked to play.
class OpeningAudio : public TimedAudio {
 public:
  OpeningAudio(const GameTime& time, bool offThread) : TimedAudio(time), _offThread(offThread) {}
  bool Ready() const override { return _open; }
  bool LoadsOffThread() const override { return _offThread; }
  std::shared_ptr<AudioClip> Load(const std::string& path, const std::filesystem::path& file,
                                  std::string& error) override {
    EXPECT_TRUE(_open) << path << " decoded before the device opened";
    return TimedAudio::Load(path, file, error);
  }
  int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override {
    EXPECT_TRUE(_open);
    ++Plays;
    return TimedAudio::Play(clip, volume, loop);
  }
  void Open() { _open = true; }
  int Plays = 0;

 private:
  bool _offThread;
  bool _open = false;
};

// A sound asked for while the device opens: a tap's answer and a loop play once it is open; a
// one-shot whose moment passed (asked more than a second before) is dropped; a source stopped
// meanwhile stays silent. The same with and without a decoding thread.
TEST_F(AudioFixture, ASoundAskedBeforeTheDeviceIsReadyPlaysWhenItIsOrIsDroppedWhenLate) {
  for (bool offThread : {false, true}) {
    SCOPED_TRACE(offThread ? "decoding thread" : "no thread");
    Harness fresh;
    RegisterAudioComponents(fresh.Reg());
    fresh.Rt().Service<Assets>().SetRoot(std::string(CJ_SOURCE_DIR) + "/tests/fixtures");
    auto& audio = fresh.Rt().Service<Audio>();
    auto opening = std::make_unique<OpeningAudio>(fresh.Rt().Time(), offThread);
    OpeningAudio& device = *opening;
    audio.SetBackend(std::move(opening));
    auto roots = fresh.Load(R"({"objects": [{"name": "Sounds", "children": [
        {"name": "Early", "components": [{"type": "AudioSource", "Clip": "audio/tick.ogg"}]},
        {"name": "Hum", "components": [{"type": "AudioSource", "Clip": "audio/long.ogg", "Loop": true}]},
        {"name": "Tap", "components": [{"type": "AudioSource", "Clip": "audio/beep.ogg"}]},
        {"name": "Stopped", "components": [{"type": "AudioSource", "Clip": "audio/boop.ogg"}]}]}]})");
    auto source = [&](const char* name) {
      return roots.at(0)->Find(name)->GetComponent<AudioSource>();
    };
    source("Early")->Play();
    source("Hum")->Play();
    fresh.Steps(25, kDt);  // 1.25 s: the early one-shot's moment has gone
    source("Tap")->Play();
    source("Stopped")->Play();
    source("Stopped")->Stop();
    EXPECT_TRUE(source("Tap")->IsPlaying());  // waiting counts as playing
    EXPECT_FALSE(source("Stopped")->IsPlaying());
    fresh.Step(kDt);
    EXPECT_EQ(device.Plays, 0);

    device.Open();
    audio.BackendReady();
    audio.FinishLoads();
    fresh.Step(kDt);  // a frame takes the decoded clips
    EXPECT_EQ(device.Plays, 2);
    EXPECT_TRUE(source("Tap")->IsPlaying());
    EXPECT_TRUE(source("Hum")->IsPlaying());
    EXPECT_FALSE(source("Early")->IsPlaying());
    EXPECT_FALSE(source("Stopped")->IsPlaying());
    EXPECT_NEAR(source("Early")->ClipLength(), 0.25f, 0.005f);
    EXPECT_TRUE(fresh.Errors().empty());
  }
}

// No device after all: the held sounds go to the time-keeping backend, and what waits for one
// still ends.
TEST_F(AudioFixture, HeldSoundsGoToTheTimeKeepingBackendWhenNoDeviceOpens) {
  auto& audio = h.Rt().Service<Audio>();
  audio.SetBackend(std::make_unique<OpeningAudio>(h.Rt().Time(), true));
  AudioSource* s = Load("audio/beep.ogg");
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  audio.SetBackend(std::make_unique<TimedAudio>(h.Rt().Time()));
  h.Step(kDt);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->ClipLength(), 0.25f, 0.005f);
  h.Steps(6, kDt);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(Count("trace audio play Sounds/Beep"), 1);
}

}  // namespace
}  // namespace cj
