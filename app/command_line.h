#pragma once
// The game's command line: parsed into Options, or a one-line reason why not.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

/// A size in pixels (headless) or window coordinates (a window).
struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Options {
  std::optional<std::filesystem::path> dataDir;
  bool headless = false;
  int scene = 0;
  std::optional<long long> frames;
  std::optional<float> fixedDt;
  std::optional<std::uint64_t> seed;
  bool dumpStore = false;
  bool dumpScene = false;
  std::optional<std::filesystem::path> screenshot;  // a PNG of the last frame
  std::optional<Size> size;                         // the window's, or the headless screen's
  bool dumpUi = false;
  std::optional<std::filesystem::path> record;      // write the run's input as a script
  std::optional<std::filesystem::path> replay;      // play a script back
  std::optional<std::filesystem::path> levelSheet;  // write the picture of all built-in levels
  std::optional<std::string> ads;                   // "finished", "skipped" or "failed": every advertisement answers so
  bool offline = false;                             // the game counts as offline for the run
  bool storePanel = false;                          // open the store panel instead of a scene
  bool autoplay = false;                            // the bot plays every battle
  std::optional<std::filesystem::path> autoplayReport;  // one line per battle the bot played
  std::optional<std::filesystem::path> balanceReport;   // the bot's balance report into this folder
  std::optional<std::string> balanceLevels;             // its levels, "classic,new:3,random"
  std::optional<int> balanceSeeds;                      // its seeds per level and upgrade set
  std::optional<long long> balanceFrames;               // its cap per battle
  std::optional<int> balanceJobs;                       // its worker processes
  std::optional<int> exportLevel;                       // print this slot's level code and end
  std::optional<std::string> importLevel;               // write this level code into --slot and end
  std::optional<int> slot;                              // the slot --import-level writes
  std::optional<std::string> playLevel;                 // the custom battle on this level code
  std::optional<std::filesystem::path> recordRun;       // the run log of each level battle that ends
  std::optional<std::filesystem::path> replayRun;       // replay a run log headless and end
  std::optional<std::string> server;                    // the leaderboard server's address, or "none"
  bool help = false;
  bool version = false;
};

struct ParseError {
  std::string reason;
};

std::variant<Options, ParseError> parseCommandLine(const std::vector<std::string>& args);

/// The usage text printed by --help and after a bad option.
std::string usage();

}  // namespace app
