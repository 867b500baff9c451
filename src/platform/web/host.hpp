// SPDX-License-Identifier: MIT
#pragma once
// What differs between the desktop and a browser page, in one place: where the data and the
// preferences live, whether loading work may use threads, who runs the frames, and when a
// scene's data is there. This folder builds the page's side in a web build (host_browser.cpp)
// and the desktop's otherwise (host_desktop.cpp); the game calls the same functions in both.
#include <functional>
#include <string>

namespace cj {

class Log;
class Prefs;
class Runtime;

namespace host {

// The data folder when no --data-dir is given: empty on the desktop (Assets finds the installed
// or the source tree's data), the page's unpacked data in a browser.
std::string DefaultDataDir();
// The preferences folder when no --prefs-dir is given: $XDG_DATA_HOME/cuckoo-junction (or
// ~/.local/share/cuckoo-junction) on the desktop; a folder of the page's memory in a browser.
std::string DefaultPrefsDir();
// Whether loading work (rasterising, decoding) may run on threads of its own: not in a page
// served without shared memory, where everything runs on the main thread between frames.
bool ThreadsAvailable();
// Reads the preferences in `folder` (Prefs::Open's rules). In a browser the folder's files are
// first brought back from the browser's storage, and copied there again after every write; a
// storage that can't be read or written leaves the preferences in memory and says so in `log`.
void OpenPrefs(Prefs& prefs, const std::string& folder, Log& log);
// Lets a scene load wait for its data: in a browser, each scene's files and the current
// language's voices are fetched when first needed, and a scene loads once they are in. On the
// desktop every file is there already.
void FetchDataOnDemand(Runtime& runtime);
// Calls `frame` once per shown frame until it returns false, then `finished`. The desktop
// loops here and returns after `finished`; in a browser this returns at once and the page's
// animation frames call `frame` later, so what it uses must be owned by what it captured.
void RunFrames(const std::function<bool()>& frame, const std::function<void()>& finished);

}  // namespace host
}  // namespace cj
