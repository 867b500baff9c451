// SPDX-License-Identifier: MIT
#include "app/stop_signals.hpp"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace cj {

namespace {
// Seconds between the first signal and the end of the process, whatever it is doing.
constexpr unsigned kGraceSeconds = 2;

std::atomic<int> g_stopSignal{0};

void OnGraceOver(int) {
  ::_exit(128 + g_stopSignal.load());
}

void OnStop(int signal) {
  int none = 0;
  if (!g_stopSignal.compare_exchange_strong(none, signal)) ::_exit(128 + signal);  // the second
  ::alarm(kGraceSeconds);
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, nullptr);
}
}  // namespace

void InstallStopSignals() {
  Handle(SIGALRM, OnGraceOver);
  Handle(SIGTERM, OnStop);
  Handle(SIGINT, OnStop);
}

int StopSignal() {
  return g_stopSignal.load();
}

}  // namespace cj
