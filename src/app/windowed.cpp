#include "app/windowed.hpp"

#include <SDL.h>

#include <cstdio>
#include <vector>

#include "app/game_setup.hpp"
#include "app/demo_player.hpp"
#include "platform/sdl/game_view.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/sdl/png_writer.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "platform/sdl/sdl_video.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/input/input_state.hpp"
#include "runtime/input/script.hpp"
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
}  // namespace

int RunWindowed(Runtime& runtime, const AppOptions& o) {
  Script script;
  if (!o.ScriptFile.empty()) script = Script::Load(o.ScriptFile);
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

  int exitCode = 0;
  Uint64 last = SDL_GetPerformanceCounter();
  double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  bool first = true;
  DemoPlayer demo;
  for (bool running = true; running;) {
    SdlFrameEvents frame = events.Poll();
    if (frame.Quit) break;
    if (frame.Resized) UpdateSizes(*video, events, view);
    if (frame.FocusChange < 0) audio.PauseAll();
    if (frame.FocusChange > 0) audio.ResumeAll();

    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = first ? 1.0 / 60.0 : static_cast<double>(now - last) / frequency;
    last = now;
    first = false;
    float dt = static_cast<float>(std::min(elapsed, kMaxFrameTime));

    std::vector<std::string> shots;
    for (auto& e : script.Feed(runtime.Time().TimeSinceStart() + dt, input, runtime.MainCamera())) {
      if (e.What == ScriptEvent::Kind::Quit) running = false;
      if (e.What == ScriptEvent::Kind::Screenshot) shots.push_back(e.Text);
    }
    if (o.Demo) demo.Feed(runtime, dt);
    runtime.Step(dt);
    if (runtime.LastSceneLoadFailed()) {
      exitCode = 1;
      break;
    }
    view.Draw();
    for (auto& path : shots) {
      if (!PngWriter::Save(view.Capture(), path, error)) {
        runtime.Log().Error("Screenshot {0}: {1}", path, error);
        exitCode = 1;
      }
    }
    video->Swap();
    if (runtime.Time().FrameCount() == 1)
      runtime.Log().Info("First frame drawn {0:.0f} ms after start", MillisecondsSinceStart());
  }
  if (!o.Screenshot.empty() && !view.SaveScreenshot(o.Screenshot, error)) {
    runtime.Log().Error("Screenshot {0}: {1}", o.Screenshot, error);
    exitCode = 1;
  }
  return exitCode;
}

}  // namespace cj
