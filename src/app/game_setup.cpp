// SPDX-License-Identifier: MIT
#include "app/game_setup.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/game_components.hpp"
#include "app/game_frame.hpp"
#include "platform/sdl/offscreen_view.hpp"
#include "platform/web/host.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/data/registry.hpp"
#include "runtime/data/scene_loader.hpp"
#include "runtime/input/input_state.hpp"
#include "runtime/ui/debug_overlay.hpp"
#include "runtime/ui/localization.hpp"
#include "settings/settings.hpp"

namespace cj {

namespace {
const auto kProcessStart = std::chrono::steady_clock::now();
}  // namespace

double MillisecondsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart)
      .count();
}

std::string SetUpRuntime(Runtime& runtime, const AppOptions& o) {
  runtime.Log().SetMinLevel(o.LogLevel == "error" ? LogLevel::Error : LogLevel::Info);
  if (!runtime.Trace().Parse(o.TraceList))
    return "--trace: unknown category in \"" + o.TraceList + "\"";
  if (o.Seed) runtime.Random().Seed(*o.Seed);
  if (!o.DeviceLanguage.empty()) {
    auto lang = ParseSystemLanguage(o.DeviceLanguage);
    if (!lang) return "--device-language: unknown language \"" + o.DeviceLanguage + "\"";
    runtime.Device().OverrideLanguage(*lang);
  }
  if (!o.DeviceTime.empty()) {
    auto t = Device::ParseTime(o.DeviceTime);
    if (!t) return "--device-time: expected HH:MM, got \"" + o.DeviceTime + "\"";
    runtime.Device().OverrideTime(*t);
  }
  auto& assets = runtime.Service<Assets>();
  const std::string dataDir = o.DataDir.empty() ? host::DefaultDataDir() : o.DataDir;
  if (!dataDir.empty()) {
    if (!std::filesystem::is_directory(dataDir)) return "--data-dir: no such folder " + dataDir;
    assets.SetRoot(dataDir);
  }
  runtime.Log().Info("Game data in {0}", assets.Root().string());
  runtime.MainCamera().SetWindowSize(o.WindowWidth, o.WindowHeight);
  host::OpenPrefs(runtime.Prefs(), o.PrefsDir.empty() ? host::DefaultPrefsDir() : o.PrefsDir,
                  runtime.Log());
  runtime.Service<InputState>();
  // its keys are watched in every run; it is drawn by the SDL view
  runtime.Service<DebugOverlay>().SetVisible(o.DebugOverlay);
  RegisterGameComponents(runtime.Service<Registry>());
  try {
    runtime.Service<SceneLoader>().Install();
  } catch (const LoadError& e) {
    // damaged data, not a wrong option: logged, and the run fails as a scene that can't load
    runtime.Log().Error("{0}", e.what());
  }
  // a run opened straight on a game (--scene) speaks the language chosen on the welcome screen
  // before, as the welcome screen would have set it
  auto& table = runtime.Service<Localization>();
  const std::string chosen = Settings(runtime.Prefs(), runtime.Log()).Text(Setting("Language"));
  if (table.IsKnown(chosen)) table.SetCurrentLanguage(chosen);
  host::FetchDataOnDemand(runtime);
  return "";
}

bool LoadFirstScene(Runtime& runtime, const AppOptions& o) {
  std::string first = o.Scene;
  if (first.empty()) {
    if (runtime.Scenes().SceneList().empty()) {
      runtime.Log().Error("No scenes: scenes/index.json is missing, empty or damaged");
      return false;
    }
    first = runtime.Scenes().SceneList().front();
  }
  // a first scene whose data is still on its way (a browser fetching it) loads when it is in
  if (!runtime.Scenes().DataReady(first)) {
    runtime.Scenes().LoadScene(first);
    return true;
  }
  try {
    runtime.LoadSceneNow(first);
  } catch (const std::exception& e) {
    runtime.Log().Error("{0}", e.what());
    return false;
  }
  return true;
}

namespace {
// Headless frames are drawn only for pictures, through a hidden GL window when one could be made.
class HeadlessView : public FrameView {
 public:
  HeadlessView(std::unique_ptr<OffscreenView> view, std::string error)
      : _view(std::move(view)), _error(std::move(error)) {}
  void Draw() override {}
  bool SaveScreenshot(const std::string& path, std::string& error) override {
    if (_view) return _view->SaveScreenshot(path, error);
    error = _error;
    return false;
  }

 private:
  std::unique_ptr<OffscreenView> _view;
  std::string _error;
};
}  // namespace

int RunHeadless(Runtime& runtime, const AppOptions& o) {
  GameFrame frame(runtime, o);
  bool wantsPictures = !o.Screenshot.empty();
  for (auto& e : frame.GetScript().Events())
    wantsPictures |= e.What == ScriptEvent::Kind::Screenshot;
  // the GL context comes before the scene, so that its sprites are rasterised when it loads
  std::unique_ptr<OffscreenView> offscreen;
  std::string viewError = "no pictures were asked for";
  if (wantsPictures) {
    offscreen = OffscreenView::Open(runtime, o.WindowWidth, o.WindowHeight, viewError);
    if (!offscreen)
      runtime.Log().Error("Screenshots need a GL context ({0}); run with SDL_VIDEODRIVER=offscreen",
                          viewError);
  }
  HeadlessView view(std::move(offscreen), viewError);
  if (!LoadFirstScene(runtime, o)) return 1;
  float dt = static_cast<float>(o.Dt);
  for (long long i = 0; i < o.Frames; ++i) {
    bool goOn = frame.Run(dt, view);
    frame.TraceTimes(0);
    if (!goOn) break;
  }
  if (runtime.LastSceneLoadFailed()) return 1;
  frame.Finish(view);
  return frame.ExitCode();
}

}  // namespace cj
