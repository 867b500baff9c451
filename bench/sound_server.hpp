// SPDX-License-Identifier: MIT
#pragma once
// A sound server of the bench's own, for the figures with a sound device: PulseAudio (Debian's
// `pulseaudio` package) with a null sink, so that a program plays into nothing, as fast as into a
// card. It runs in a temporary runtime folder that it alone uses, with no configuration files
// read (-n), answers on a socket in that folder, and ends with the object.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "process_run.hpp"

namespace process_run {

class SoundServer {
 public:
  SoundServer() {
    std::string folder = (std::filesystem::temp_directory_path() / "cj_sound_XXXXXX").string();
    if (!mkdtemp(folder.data())) {
      _error = "no temporary folder for the sound server";
      return;
    }
    _folder = folder;
    _address = "unix:" + Socket();
    const std::string program = "/usr/bin/pulseaudio";
    if (access(program.c_str(), X_OK) != 0) {
      _error = program + " is missing (apt-get install pulseaudio)";
      return;
    }
    _server = std::make_unique<Child>(
        std::vector<std::string>{program, "-n", "--daemonize=no", "--exit-idle-time=-1",
                                 "--use-pid-file=no", "--log-target=stderr", "-L",
                                 "module-native-protocol-unix socket=" + Socket(), "-L",
                                 "module-null-sink sink_name=cj_null"},
        Environment({{"XDG_RUNTIME_DIR", _folder.c_str()}, {"HOME", _folder.c_str()}}));
    if (!_server->Started()) {
      _error = _server->Error();
      return;
    }
    // it is up once its socket is there
    for (int i = 0; i < 200 && !std::filesystem::exists(Socket()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!std::filesystem::exists(Socket())) _error = "the sound server did not start";
  }
  ~SoundServer() {
    if (_server) _server->Stop();
    if (!_folder.empty()) std::filesystem::remove_all(_folder);
  }
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // Empty once the server answers.
  const std::string& Error() const { return _error; }
  // What a client's environment needs to play to it through SDL.
  std::vector<std::pair<std::string, const char*>> ClientEnvironment() const {
    return {{"SDL_AUDIODRIVER", "pulseaudio"},
            {"PULSE_SERVER", _address.c_str()},
            {"XDG_RUNTIME_DIR", _folder.c_str()}};
  }

 private:
  std::string Socket() const { return _folder + "/native"; }
  std::string _folder;
  std::string _address;
  std::unique_ptr<Child> _server;
  std::string _error;
};

}  // namespace process_run
