// SPDX-License-Identifier: MIT
#pragma once
// Scene loading by name or list index. A load happens at the end of the frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cj {

class SceneManager {
 public:
  // Names in list order; index 0 is the first scene.
  void SetSceneList(std::vector<std::string> names) { _names = std::move(names); }
  const std::vector<std::string>& SceneList() const { return _names; }

  void LoadScene(const std::string& name) { _pending = name; }
  // An index outside the list is refused with an argument-out-of-range error.
  void LoadScene(int index);
  const std::string& CurrentScene() const { return _current; }
  // Whether a scene's data is all there; a scene whose data is still on its way (a browser page
  // fetching it) loads at the end of a later frame, when it is. Without one, every scene is ready.
  void SetDataReady(std::function<bool(const std::string& scene)> ready) {
    _dataReady = std::move(ready);
  }
  bool DataReady(const std::string& scene) const { return !_dataReady || _dataReady(scene); }
  // The scene asked for, once its data is ready; nothing while it waits.
  std::optional<std::string> TakePending() {
    if (_pending && !DataReady(*_pending)) return std::nullopt;
    auto p = std::move(_pending);
    _pending.reset();
    return p;
  }
  // A scene asked for and not loaded yet (waiting or not for its data).
  bool HasPending() const { return _pending.has_value(); }
  void SetCurrent(std::string name) { _current = std::move(name); }

 private:
  std::vector<std::string> _names;
  std::optional<std::string> _pending;
  std::string _current;
  std::function<bool(const std::string&)> _dataReady;
};

}  // namespace cj
