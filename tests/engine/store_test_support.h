#pragma once
// Helpers shared by the store tests: a temporary folder per test, capture of log lines,
// and whole-file reads and writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace store_test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test ? std::string(test->name()) : std::string("store");
    std::mt19937_64 random(std::random_device{}());
    do {
      path_ = std::filesystem::temp_directory_path() /
              ("tankwaves-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Names of everything in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const auto& item : std::filesystem::directory_iterator(path_)) result.push_back(item.path().filename());
    std::sort(result.begin(), result.end());
    return result;
  }

 private:
  std::filesystem::path path_;
};

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture() {
    engine::log::setSink([this](engine::log::Level level, const std::string& line) { lines_.emplace_back(level, line); });
  }
  ~LogCapture() { engine::log::setSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> errors() const {
    std::vector<std::string> result;
    for (const auto& [level, line] : lines_) {
      if (level == engine::log::Level::Error) result.push_back(line);
    }
    return result;
  }

 private:
  std::vector<std::pair<engine::log::Level, std::string>> lines_;
};

inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace store_test
