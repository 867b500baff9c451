// SPDX-License-Identifier: MIT
// A browser page: the data arrives in packages (tools/web_packages.py) in the page's memory, the
// preferences are kept in the browser's localStorage, there are no threads, and the page's
// animation frames run the game.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "platform/web/host.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/ui/localization.hpp"

// the page's script snippets (EM_ASM) name their arguments $0, $1...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

namespace cj::host {

namespace {
// The error text the page's script made with _malloc (0 for none), taken over and freed: "" when
// there was no error.
std::string TakePageError(int address) {
  char* error = reinterpret_cast<char*>(static_cast<std::uintptr_t>(address));
  if (!error) return "";
  std::string text = error;
  std::free(error);
  return text;
}

constexpr const char* kDataDir = "/data";
constexpr const char* kPrefsDir = "/prefs";
// What the preferences folder holds (Prefs keeps its backup and a damaged file beside the file).
constexpr const char* kPrefsFiles[] = {"prefs.json", "prefs.json.bak", "prefs.json.corrupt"};

// Copies one file of the page's memory to localStorage (or removes its copy when the file is
// gone); the browser's error, or "".
std::string StoreFile(const std::string& folder, const char* name) {
  return TakePageError(EM_ASM_INT(
      {
        var path = UTF8ToString($0) + '/' + UTF8ToString($1);
        var key = 'cuckoo-junction/' + UTF8ToString($1);
        try {
          if (FS.analyzePath(path).exists)
            localStorage.setItem(key, FS.readFile(path, {encoding : 'utf8'}));
          else
            localStorage.removeItem(key);
          return 0;
        } catch (e) {
          var text = String(e && e.message || e);
          var n = lengthBytesUTF8(text) + 1;
          var p = _malloc(n);
          stringToUTF8(text, p, n);
          return p;
        }
      },
      folder.c_str(), name));
}

// Writes localStorage's copy of one file into the page's memory, if it has one; the browser's
// error, or "".
std::string RestoreFile(const std::string& folder, const char* name) {
  return TakePageError(EM_ASM_INT(
      {
        var path = UTF8ToString($0) + '/' + UTF8ToString($1);
        try {
          var text = localStorage.getItem('cuckoo-junction/' + UTF8ToString($1));
          if (text != null) FS.writeFile(path, text);
          return 0;
        } catch (e) {
          var message = String(e && e.message || e);
          var n = lengthBytesUTF8(message) + 1;
          var p = _malloc(n);
          stringToUTF8(message, p, n);
          return p;
        }
      },
      folder.c_str(), name));
}

// The data packages: which are in, which are on their way, and what each scene needs.
class DataPackages {
 public:
  explicit DataPackages(Runtime& runtime) : _runtime(runtime) {
    std::ifstream in(std::filesystem::path(kDataDir) / ".packages/index.json");
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      runtime.Log().Error("Data packages: {0}/.packages/index.json is missing or damaged",
                          kDataDir);
      return;
    }
    const nlohmann::json scenes = doc.value("scenes", nlohmann::json::object());
    const nlohmann::json voices = doc.value("voices", nlohmann::json::object());
    for (auto& [scene, names] : scenes.items())
      for (auto& name : names)
        if (name.is_string()) _byScene[scene].push_back(name.get<std::string>());
    for (auto& [language, name] : voices.items())
      if (name.is_string()) _voices[language] = name.get<std::string>();
  }

  // Whether everything `scene` needs is in; asks for what is missing. A scene of the first
  // package (the welcome screen, the loading screen) speaks no voices and is always there.
  bool Ready(const std::string& scene) {
    auto it = _byScene.find(scene);
    if (it == _byScene.end()) return true;
    bool ready = true;
    for (const std::string& name : it->second) ready &= Arrived(name);
    return ReadyVoices() && ready;
  }

  // Whether the current language's voices are in; asks for them when not.
  bool ReadyVoices() {
    auto it = _voices.find(_runtime.Service<Localization>().CurrentLanguage());
    return it == _voices.end() || Arrived(it->second);
  }

 private:
  // A package that failed to come is given up on (logged once): its files are missing, which
  // the game reports as each is read.
  bool Arrived(const std::string& name) {
    if (_done.count(name)) return true;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(kDataDir) / ".packages" / name, ec)) {
      _done.insert(name);
      _runtime.Log().Info("Data package {0} is in", name);
      return true;
    }
    if (!_asked.count(name)) {
      _asked.insert(name);
      EM_ASM({ Module.cjFetchPackage(UTF8ToString($0)); }, name.c_str());
      return false;
    }
    if (EM_ASM_INT({ return Module.cjPackageFailed(UTF8ToString($0)) ? 1 : 0; }, name.c_str())) {
      _done.insert(name);
      _runtime.Log().Error("Data package {0} could not be fetched", name);
      return true;
    }
    return false;
  }

  Runtime& _runtime;
  std::map<std::string, std::vector<std::string>> _byScene;
  std::map<std::string, std::string> _voices;
  std::set<std::string> _asked, _done;
};

// What the page's animation frames call; it lives as long as the page.
struct FrameLoop {
  std::function<bool()> frame;
  std::function<void()> finished;
};

void BrowserFrame(void* arg) {
  auto* loop = static_cast<FrameLoop*>(arg);
  bool more = false;
  const double start = emscripten_get_now();
  try {
    more = loop->frame();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cuckoo-junction: %s\n", e.what());
  }
  // the work of the last frames, in milliseconds, for the page's own measurements
  EM_ASM(
      {
        var frames = Module.cjFrameMs || (Module.cjFrameMs = []);
        frames.push($0);
        if (frames.length > 1200) frames.shift();
      },
      emscripten_get_now() - start);
  if (more) return;
  emscripten_cancel_main_loop();
  loop->finished();
}
}  // namespace

std::string DefaultDataDir() {
  return kDataDir;
}

std::string DefaultPrefsDir() {
  return kPrefsDir;
}

bool ThreadsAvailable() {
  return false;
}

void OpenPrefs(Prefs& prefs, const std::string& folder, Log& log) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string problem;
  for (const char* name : kPrefsFiles)
    if (problem.empty()) problem = RestoreFile(folder, name);
  if (!problem.empty())
    log.Error("Browser storage can't be read ({0}): preferences start empty", problem);
  prefs.Open(folder, &log);
  // said once: the game goes on with its preferences in memory
  auto store = [folder, &log, reported = false]() mutable {
    for (const char* name : kPrefsFiles) {
      std::string error = StoreFile(folder, name);
      if (!error.empty() && !reported) {
        log.Error("Browser storage can't be written ({0}): preferences last until the page closes",
                  error);
        reported = true;
      }
      if (!error.empty()) return;
    }
  };
  store();  // a damaged file moved aside at opening
  prefs.OnWritten(store);
}

void FetchDataOnDemand(Runtime& runtime) {
  auto packages = std::make_shared<DataPackages>(runtime);
  runtime.Scenes().SetDataReady(
      [packages](const std::string& scene) { return packages->Ready(scene); });
  // a new language's voices are asked for at once, so that they are in when a game opens
  runtime.Service<Localization>().LanguageChanged.Add([packages] { packages->ReadyVoices(); });
  packages->ReadyVoices();
}

void RunFrames(const std::function<bool()>& frame, const std::function<void()>& finished) {
  auto* loop = new FrameLoop{frame, finished};
  // the page's animation frames pace the game from now on; this returns at once (a simulated
  // endless loop would unwind the caller's stack)
  emscripten_set_main_loop_arg(BrowserFrame, loop, 0, 0);
}

}  // namespace cj::host
