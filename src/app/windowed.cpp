#include "app/windowed.hpp"

#include <SDL.h>

#include <cstdio>
#include <vector>

#include "app/game_frame.hpp"
#include "app/game_setup.hpp"
#include "platform/sdl/game_view.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "platform/sdl/sdl_video.hpp"
#include "platform/sdl_audio/mixer_audio.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/input/input_state.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

namespace {
// The longest frame the game steps: after a stall (a debugger, a dragged window) time jumps by
// at most this much.
constexpr double kMaxFrameTime = 1.0 / 3.0;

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
}  // namespace

int RunWindowed(Runtime& runtime, const AppOptions& o) {
  GameFrame frame(runtime, o);
  auto& audio = runtime.Service<Audio>();
  auto openAudio = [&] {
    if (o.Mute) return;
    auto mixer = std::make_unique<MixerAudio>();
    if (mixer->Open()) {
      audio.SetBackend(std::move(mixer));
    } else {
      runtime.Log().Info("No sound device ({0}): the game plays silently", mixer->LastError());
    }
  };
  // a window of a known size: the first scene loads (its sprites rasterising on worker threads)
  // while the window and its GL context open
  bool loadFirst = !o.Fullscreen;
  if (loadFirst) {
    runtime.Service<Textures>().SetRasterizer(std::make_shared<SdlRasterizer>());
    openAudio();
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
  GameView view(runtime, *video);
  runtime.Log().Info("Window: {0}", video->Describe());
  auto& input = runtime.Service<InputState>();
  SdlInput events(input);
  UpdateSizes(*video, events, view);
  // a window with more pixels than asked for (high DPI) shows the first scene's sprites larger
  if (loadFirst) runtime.Service<Textures>().Refit();
  if (!loadFirst) {
    openAudio();
    if (!LoadFirstScene(runtime, o)) return 1;
  }

  WindowView frameView(view);
  Uint64 last = SDL_GetPerformanceCounter();
  double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  bool first = true;
  for (bool running = true; running;) {
    SdlFrameEvents polled = events.Poll();
    if (polled.Quit) break;
    if (polled.Resized) {
      video->TakeSize();
      UpdateSizes(*video, events, view);
    }
    if (polled.Exposed) view.ShowNextFrame();
    if (polled.FocusChange < 0) audio.PauseAll();
    if (polled.FocusChange > 0) audio.ResumeAll();

    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = first ? 1.0 / 60.0 : static_cast<double>(now - last) / frequency;
    last = now;
    first = false;
    running = frame.Run(static_cast<float>(std::min(elapsed, kMaxFrameTime)), frameView);
    if (runtime.LastSceneLoadFailed()) break;
    Uint64 swapStart = SDL_GetPerformanceCounter();
    video->Swap(frameView.Shown(), frameView.ShownChanges());
    frame.TraceTimes(static_cast<double>(SDL_GetPerformanceCounter() - swapStart) / frequency);
    if (runtime.Time().FrameCount() == 1)
      runtime.Log().Info("First frame drawn {0:.0f} ms after start", MillisecondsSinceStart());
  }
  if (!runtime.LastSceneLoadFailed()) frame.Finish(frameView);
  return frame.ExitCode();
}

}  // namespace cj
