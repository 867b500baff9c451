// SPDX-License-Identifier: MIT
#pragma once
// A harness whose assets are small files written by the test, and a component that records the
// calls of animation events.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/harness.hpp"
#include "runtime/anim/anim_components.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/data/type_builder.hpp"

namespace cj {

struct EventRecorder : Component {
  float Level = 0;  // animated by a field track
  std::vector<std::string> Calls;
  void StartFlip() { Calls.push_back("StartFlip"); }
  void FlipMiddle() { Calls.push_back("FlipMiddle"); }
  void EndFlip() { Calls.push_back("EndFlip"); }
  void Say(const std::string& s) { Calls.push_back("Say " + s); }
  void Count(int n) { Calls.push_back("Count " + std::to_string(n)); }
  // std::to_string prints a float with six decimals, so 0.5 is recorded as "Amount 0.500000".
  void Amount(float f) { Calls.push_back("Amount " + std::to_string(f)); }
};

class AnimScene {
 public:
  AnimScene() {
    static std::atomic<int> counter{0};
    // The process id keeps test processes apart, and the counter keeps apart scenes alive at the
    // same time in one process.
    _root = std::filesystem::temp_directory_path() /
            ("cj-anim-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(_root / "anim");
    H.Rt().Service<Assets>().SetRoot(_root);
    RegisterAnimComponents(H.Reg());
    H.Reg()
        .Add<EventRecorder>("EventRecorder")
        .Field("Level", &EventRecorder::Level)
        .Method("StartFlip", &EventRecorder::StartFlip)
        .Method("FlipMiddle", &EventRecorder::FlipMiddle)
        .Method("EndFlip", &EventRecorder::EndFlip)
        .Method("Say", &EventRecorder::Say)
        .Method("Count", &EventRecorder::Count)
        .Method("Amount", &EventRecorder::Amount);
  }
  ~AnimScene() {
    std::error_code ec;
    // With an error_code a failed removal is not thrown out of the destructor.
    std::filesystem::remove_all(_root, ec);
  }

  void File(const std::string& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so a Load that follows reads the
    // whole text.
    std::ofstream(_root / path) << text;
  }

  // An object "Machine" with a child "Flap", the animator and an event recorder.
  Animator* Load(const std::string& controller = "anim/machine.controller.json") {
    H.Load(R"({"objects": [{"name": "Machine", "components": [
               {"type": "Animator", "Controller": ")" +
           controller + R"("}, {"type": "EventRecorder"}],
             "children": [{"name": "Flap"}]}]})");
    return H.Get<Animator>("Machine");
  }
  EventRecorder& Recorder() { return *H.Get<EventRecorder>("Machine"); }
  int CountTrace(const std::string& line) {
    int n = 0;
    for (auto& l : H.TraceLines()) n += l == line;
    return n;
  }

  Harness H;

 private:
  std::filesystem::path _root;
};

}  // namespace cj
