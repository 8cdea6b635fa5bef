/*
 * Checks a run log file, replays it against a throwaway store and prints the totals. The file has
 * to pass a size check and the parser before a temporary folder is made, so bad input leaves
 * nothing on disk. The folder is removed whether the replay returns or throws.
 */
#include "run_file.h"

#include <SDL_log.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <variant>

#include "engine/scripts/store_dump.h"
#include "online/run_log.h"
#include "scenes/run_replay.h"

namespace app {

namespace {

// A run log packs to far less than its unpacked limit; a larger file is not one.
constexpr std::uintmax_t kMaxRunFileBytes = online::kMaxUnpackedBytes;

}  // namespace

int replayRunFile(const std::filesystem::path& file) {
  const std::string name = engine::excerptForMessage(file.string());
  std::error_code ec;
  // If the size cannot be read, file_size gives the largest uintmax_t, which also fails the limit.
  if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) > kMaxRunFileBytes || ec) {
    std::cerr << "tankwaves: " << name << " is no regular file of at most 16 MB\n";
    return 2;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  // An empty file leaves the string empty, and the parser then judges it like other content.
  bytes << in.rdbuf();
  auto parsed = online::parseRunLog(bytes.str());
  if (auto* error = std::get_if<online::RunLogError>(&parsed)) {
    std::cerr << "tankwaves: " << name << ": byte " << error->offset << ": " << error->reason << "\n";
    return 2;
  }
  const online::RunLog& log = std::get<online::RunLog>(parsed);
  // The replay's store is a scratch session of a file in a folder of its own.
  std::string pattern = (std::filesystem::temp_directory_path() / "tankwaves-replay-XXXXXX").string();
  // mkdtemp writes the folder's real name over the X's in place, so pattern is the path to use
  // afterwards.
  if (!mkdtemp(pattern.data())) {
    std::cerr << "tankwaves: cannot make a folder for the replay's store\n";
    return 1;
  }
  const std::filesystem::path folder = pattern;
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
  scenes::ReplayOutcome outcome;
  try {
    outcome = scenes::replayRun(log, folder / "store.sqlite3");
  } catch (const std::exception& e) {
    // The error_code form does not throw, so a failed removal cannot hide the replay's own error.
    std::filesystem::remove_all(folder, ec);
    std::cerr << "tankwaves: " << e.what() << "\n";
    return 1;
  }
  std::filesystem::remove_all(folder, ec);
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", log.gameSeconds());
  std::cout << "waves=" << outcome.result.waves << " kills=" << outcome.result.kills
            << " score=" << outcome.result.score << " frames=" << outcome.frames << " seconds=" << seconds << "\n";
  // The totals are already printed, so a replay that went wrong still shows how far it got.
  if (!outcome.failure.empty()) {
    std::cerr << "tankwaves: " << name << ": " << outcome.failure << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
