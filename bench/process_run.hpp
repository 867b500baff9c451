// SPDX-License-Identifier: MIT
#pragma once
// Runs a program of the build as a child process (posix_spawn, no shell) and measures it from
// outside, as the whole-process figures need: its CPU time from /proc/<pid>/stat while it runs,
// its peak resident memory (VmHWM) until it exits, and what it wrote to stdout and stderr.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace process_run {

// A program `relative` to the folder this program runs from.
inline std::filesystem::path NextToSelf(const std::filesystem::path& relative) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / relative)
      .lexically_normal();
}

// This process's environment with each `name` of `changes` removed and, where its value is not
// null, set to that value.
inline std::vector<std::string> Environment(
    const std::vector<std::pair<std::string, const char*>>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool changed = std::any_of(changes.begin(), changes.end(),
                               [&](const auto& change) { return change.first == name; });
    if (!changed) env.push_back(std::move(entry));
  }
  for (const auto& [name, value] : changes)
    if (value) env.push_back(name + "=" + value);
  return env;
}

// A file in the temp folder that holds `text`, removed with the object.
class TempFile {
 public:
  explicit TempFile(const std::string& text) {
    std::string path = (std::filesystem::temp_directory_path() / "cj_process_XXXXXX").string();
    int fd = mkstemp(path.data());
    if (fd < 0) return;
    close(fd);
    _path = path;
    std::ofstream(_path) << text;
  }
  ~TempFile() {
    if (!_path.empty()) std::filesystem::remove(_path);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  // Empty where the file could not be made.
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

// How a child ended.
struct Exit {
  bool Clean = false;  // exited with status 0
  std::string How;     // "exit status N" or "killed by signal N"
  double PeakMiB = 0;  // the most resident memory it held (VmHWM)
  std::string Stdout;
  std::string Stderr;
};

// The system's load average over the last minute, from /proc/loadavg; -1 where unknown.
inline double LoadAverage() {
  std::ifstream file("/proc/loadavg");
  double load = -1;
  file >> load;
  return file ? load : -1;
}

class Child {
 public:
  // Starts argv[0] with `env`, its stdout and stderr kept (unlinked temp files, so that a chatty
  // child never blocks on a full pipe).
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    for (int* fd : {&_stdout, &_stderr}) {
      char name[] = "/tmp/cj_output_XXXXXX";
      *fd = mkstemp(name);
      if (*fd < 0) {
        _error = std::string("no temp file for the output: ") + std::strerror(errno);
        return;
      }
      unlink(name);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, _stdout, 1);
    posix_spawn_file_actions_adddup2(&actions, _stderr, 2);
    posix_spawn_file_actions_addclose(&actions, _stdout);
    posix_spawn_file_actions_addclose(&actions, _stderr);
    std::vector<char*> args = Pointers(argv), envp = Pointers(env);
    int failed = posix_spawn(&_pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
      _pid = -1;
      _error = argv[0] + ": " + std::strerror(failed);
    }
  }
  ~Child() {
    if (_pid > 0) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
    if (_stdout >= 0) close(_stdout);
    if (_stderr >= 0) close(_stderr);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Started() const { return _pid > 0; }
  const std::string& Error() const { return _error; }

  // User plus system CPU seconds so far; none once the child has exited (or was never started).
  std::optional<double> CpuSeconds() const {
    if (_pid <= 0) return std::nullopt;
    std::ifstream file("/proc/" + std::to_string(_pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto nameEnd = stat.rfind(')');  // the command name before it may hold spaces
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string state, skip;
    fields >> state;  // field 3; utime and stime are fields 14 and 15
    for (int i = 4; i < 14; ++i) fields >> skip;
    double utime = 0, stime = 0;
    fields >> utime >> stime;
    if (!fields || state == "Z" || state == "X") return std::nullopt;
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  // Waits for the child to exit. Its peak memory is read from /proc/<pid>/status (VmHWM) as it
  // runs: the rusage of a spawned child counts the spawning process's memory too (the high-water
  // mark survives the exec of a child that shared its parent's memory until then).
  Exit Wait() {
    Exit exit;
    int status = 0;
    double peakKiB = 0;
    pid_t ended = 0;
    while (_pid > 0 && (ended = waitpid(_pid, &status, WNOHANG)) == 0) {
      peakKiB = std::max(peakKiB, HighWaterKiB());
      usleep(5000);
    }
    if (_pid <= 0 || ended != _pid) {
      exit.How = "not running";
      return exit;
    }
    _pid = -1;
    exit.Clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    exit.How = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                 : "killed by signal " + std::to_string(WTERMSIG(status));
    exit.PeakMiB = peakKiB / 1024.0;
    exit.Stdout = ReadAll(_stdout);
    exit.Stderr = ReadAll(_stderr);
    return exit;
  }

  // Asks the child to end (SIGTERM) and waits for it.
  Exit Stop() {
    if (_pid > 0) kill(_pid, SIGTERM);
    return Wait();
  }

 private:
  // The child's VmHWM so far, in KiB; 0 where it cannot be read.
  double HighWaterKiB() const {
    std::ifstream file("/proc/" + std::to_string(_pid) + "/status");
    for (std::string line; std::getline(file, line);)
      if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6);
    return 0;
  }
  static std::string ReadAll(int fd) {
    std::string text;
    lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    return text;
  }
  static std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const auto& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
  }
  pid_t _pid = -1;
  int _stdout = -1;
  int _stderr = -1;
  std::string _error;
};

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2) return *middle;
  return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

}  // namespace process_run
