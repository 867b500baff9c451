// SPDX-License-Identifier: MIT
#include "app/windowed.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/frame_pacer.hpp"
#include "app/game_frame.hpp"
#include "app/game_setup.hpp"
#include "app/stop_signals.hpp"
#include "platform/sdl/game_view.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "platform/sdl/sdl_video.hpp"
#include "platform/sdl_audio/mixer_audio.hpp"
#include "platform/web/host.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/audio/timed_audio.hpp"
#include "runtime/input/input_state.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

namespace {
// The longest frame the game steps: after a stall (a debugger, a dragged window) time jumps by
// at most this much.
constexpr double kMaxFrameTime = 1.0 / 3.0;

// Opens the device after the first frame, on the main thread (SDL's set-up of its subsystems is
// not safe beside a window opening on another): then the held sounds decode.
void OpenSoundDevice(Runtime& runtime, Audio& audio, MixerAudio& mixer) {
  if (mixer.Open()) {
    audio.BackendReady();
    return;
  }
  runtime.Log().Info("No sound device ({0}): the game plays silently", mixer.LastError());
  // the time-keeping backend takes the held sounds, so that what waits for a sound still ends
  audio.SetBackend(std::make_unique<TimedAudio>(runtime.Time()));
}

// Waits for an event (left in the queue for the frame to take) until `until`, a performance
// counter, or without end for kNever; false once a stop signal came. Waits are cut into
// slices so that a signal is seen, whose handler wakes no SDL wait.
bool WaitForEvent(double seconds, Uint64 from, double frequency) {
  constexpr Uint32 kSliceMs = 250;
  const bool forever = seconds == FrameDue::kNever;
  const Uint64 until = forever ? 0 : from + static_cast<Uint64>(seconds * frequency);
  while (!StopSignal()) {
    Uint32 slice = kSliceMs;
    if (!forever) {
      const Uint64 now = SDL_GetPerformanceCounter();
      if (now >= until) return true;
      const double left = static_cast<double>(until - now) / frequency * 1000.0;
      if (left < 1) return true;
      slice = std::min<Uint32>(kSliceMs, static_cast<Uint32>(left));
    }
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(slice))) return true;
  }
  return false;
}

void UpdateSizes(SdlVideo& video, SdlInput& input, GameView& view) {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  video.WindowSize(ww, wh);
  video.DrawableSize(dw, dh);
  input.SetSizes(ww, wh, dw, dh);
  view.Resize();
}

// A window shows every frame that changes; a picture is the frame as the window shows it.
class WindowView : public FrameView {
 public:
  explicit WindowView(GameView& view) : _view(view) {}
  void Draw() override { _view.Draw(); }
  // Whether the back buffer holds a new picture: a still frame swaps nothing in.
  bool Shown() const { return _view.Shown(); }
  const std::vector<PixelRect>& ShownChanges() const { return _view.ShownChanges(); }
  bool SaveScreenshot(const std::string& path, std::string& error) override {
    return _view.SaveScreenshot(path, error);
  }

 private:
  GameView& _view;
};
// The window, its input and its view, which the frames use.
struct WindowState {
  WindowState(Runtime& runtime, std::unique_ptr<SdlVideo> video)
      : Video(std::move(video)),
        Events(runtime.Service<InputState>()),
        View(runtime, *Video),
        FrameView(View) {}
  std::unique_ptr<SdlVideo> Video;
  SdlInput Events;
  GameView View;
  WindowView FrameView;
};
}  // namespace

int RunWindowed(const std::shared_ptr<Runtime>& shared,
                const std::shared_ptr<const AppOptions>& options) {
  Runtime& runtime = *shared;
  const AppOptions& o = *options;
  auto gameFrame = std::make_shared<GameFrame>(runtime, o);
  auto& audio = runtime.Service<Audio>();
  // The mixer is the backend from the start, but the device opens once the first frame is shown:
  // the sounds a scene asks for meanwhile wait in line (and those asked to play, see AudioSource).
  MixerAudio* mixer = nullptr;
  if (!o.Mute) {
    auto made = std::make_unique<MixerAudio>(host::ThreadsAvailable());
    mixer = made.get();
    audio.SetBackend(std::move(made));
  }
  runtime.Service<Textures>().SetRasterizer(
      std::make_shared<SdlRasterizer>(host::ThreadsAvailable()));
  // a window of a known size: the first scene loads (its sprites rasterising on worker threads)
  // while the window and its GL context open
  bool loadFirst = !o.Fullscreen;
  if (loadFirst) {
    if (!LoadFirstScene(runtime, o)) return 1;
  }
  VideoConfig config;
  config.Width = o.WindowWidth;
  config.Height = o.WindowHeight;
  config.Fullscreen = o.Fullscreen;
  config.RequireDisplay = true;
  std::string error;
  auto video = SdlVideo::Open(config, error);
  if (!video) {
    std::fprintf(stderr,
                 "cuckoo-junction: no display to open a window on (%s); run with --headless (add "
                 "SDL_VIDEODRIVER=offscreen for --screenshot), or under xvfb-run\n",
                 error.c_str());
    return 1;
  }
  // the state of the frames outlives this call in a browser, whose page runs them later
  auto state = std::make_shared<WindowState>(runtime, std::move(video));
  runtime.Log().Info("Window: {0}", state->Video->Describe());
  UpdateSizes(*state->Video, state->Events, state->View);
  // a window with more pixels than asked for (high DPI) shows the first scene's sprites larger
  if (loadFirst) runtime.Service<Textures>().Refit();
  if (!loadFirst) {
    if (!LoadFirstScene(runtime, o)) return 1;
  }

  auto exitCode = std::make_shared<int>(0);
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  bool first = true;
  // a browser page paces the frames itself: the game is stepped at every one
  const double period = state->Video->FramePeriod();
  FramePacer pacer(period);
  host::RunFrames(
      [state, gameFrame, shared, options, &audio, mixer, last, frequency, first, period,
       pacer]() mutable {
        Runtime& runtime = *shared;
        if (period > 0 && pacer.Wait() > 0) {
          if (!WaitForEvent(pacer.Wait(), last, frequency))
            return gameFrame->Run(0, state->FrameView);
          // the still stretch the wait skipped, as one frame before the one that takes the input
          const double since = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
          if (double catchUp = pacer.CatchUp(since); catchUp > 0) {
            runtime.Step(static_cast<float>(catchUp));
            if (runtime.LastSceneLoadFailed()) return false;
            last += static_cast<Uint64>(catchUp * frequency);
          }
        }
        SdlFrameEvents polled = state->Events.Poll();
        if (polled.Quit) return false;
        if (polled.Resized) {
          state->Video->TakeSize();
          UpdateSizes(*state->Video, state->Events, state->View);
        }
        if (polled.Exposed) state->View.ShowNextFrame();
        if (polled.FocusChange < 0) audio.PauseAll();
        if (polled.FocusChange > 0) audio.ResumeAll();

        // a first scene whose data is still on its way: frames of no time until it is in, so
        // that the time of a script and of the demo counts from it
        if (runtime.Scenes().CurrentScene().empty()) {
          pacer.Stepped(FrameDue::Now(), true);
          runtime.Step(0);
          return !runtime.LastSceneLoadFailed();
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = first ? 1.0 / 60.0 : static_cast<double>(now - last) / frequency;
        last = now;
        const bool firstDrawn = first;
        first = false;
        bool running =
            gameFrame->Run(static_cast<float>(std::min(elapsed, kMaxFrameTime)), state->FrameView);
        if (runtime.LastSceneLoadFailed()) return false;
        Uint64 swapStart = SDL_GetPerformanceCounter();
        state->Video->Swap(state->FrameView.Shown(), state->FrameView.ShownChanges());
        gameFrame->TraceTimes(static_cast<double>(SDL_GetPerformanceCounter() - swapStart) /
                              frequency);
        const bool shown = state->FrameView.Shown();
        FrameDue due = runtime.NextFrameDue();
        due.Merge(gameFrame->InputDue());
        pacer.Stepped(due, shown);
        if (firstDrawn) {
          runtime.Log().Info("First frame drawn {0:.0f} ms after start", MillisecondsSinceStart());
          if (mixer) OpenSoundDevice(runtime, audio, *mixer);
        }
        return running;
      },
      [state, gameFrame, shared, exitCode] {
        if (!shared->LastSceneLoadFailed()) gameFrame->Finish(state->FrameView);
        *exitCode = gameFrame->ExitCode();
      });
  // in a browser the page goes on running the frames after this returns
  return *exitCode;
}

}  // namespace cj
