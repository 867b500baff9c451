// SPDX-License-Identifier: MIT
#pragma once
// The data folder of one fuzzing process: a copy of assets/ in a temporary folder, made on first
// use and removed at exit, into which each input is written as the file under test. The loaders
// then read it as the game does, through Assets and its path rule.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace cj {

class Harness;

class FuzzDataFolder {
 public:
  // The copy of assets/, made once per process.
  static const std::filesystem::path& Root();
  // Writes the fuzzer's input as `relative` inside the copy.
  static void Write(const std::string& relative, const uint8_t* data, size_t size);
  // A harness that knows every component of the game and reads data from the copy; its log is
  // captured, so a storm of lines costs nothing but memory.
  static void Prepare(Harness& harness);
  static std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
  }
};

}  // namespace cj
