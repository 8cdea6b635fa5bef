#pragma once
// Helpers shared by the store tests: a temporary folder per test, capture of log lines,
// and whole-file reads and writes.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "harness/temp_folder.h"

namespace store_test {

// The harness's temporary folder, with the two things the store tests ask of it.
class TempFolder : public testing_support::TempFolder {
 public:
  std::filesystem::path operator/(const std::string& name) const { return path() / name; }

  // Names of everything in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const auto& item : std::filesystem::directory_iterator(path())) result.push_back(item.path().filename());
    std::sort(result.begin(), result.end());
    return result;
  }
};

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture() {
    engine::log::setSink(
        [this](engine::log::Level level, const std::string& line) { lines_.emplace_back(level, line); });
  }
  ~LogCapture() { engine::log::setSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> all() const {
    std::vector<std::string> result;
    for (const auto& entry : lines_) result.push_back(entry.second);
    return result;
  }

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

// Runs SQL on the file through a connection of its own, as another program would.
inline void runSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "") << " in: " << sql;
  sqlite3_free(message);
  sqlite3_close(db);
}

inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace store_test
