#pragma once
// The balance report: the autoplay bot plays every chosen level at three upgrade sets (first
// run, half, all maxed) under several seeds, each battle on a fresh engine headless at a fixed
// frame time and capped at a number of frames, and the results go to two files in one folder:
//
//   balance.csv  one row per battle: set, level (0 for the random field), upgrades, seed,
//                waves cleared, kills, lives used, score, frames
//   balance.png  a heat map of the mean waves cleared per level (columns) and upgrade set
//                (rows), one block per level set, drawn with the game's offscreen renderer
//
// Battles run in `jobs` worker processes (forked before any engine exists; each plays every
// jobs-th battle into a file of its own), so the rows are the same whatever the job count.
// Both files go through the engine's whole-file writer: a failed write leaves no half file.
// A short summary goes to standard output.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class BalanceSet { Classic, New, Random };

struct BalanceLevel {
  BalanceSet set = BalanceSet::Classic;
  int number = 0;  // 1.. within its set; 0 for the random field
  friend bool operator==(const BalanceLevel&, const BalanceLevel&) = default;
};

struct BalanceConfig {
  std::filesystem::path folder;      // made if missing
  std::vector<BalanceLevel> levels;  // in the order given
  int seeds = 3;                     // seeds 1 to `seeds`
  long long frames = 60LL * 300;     // cap of each battle (five minutes of play)
  int jobs = 4;
};

/// The levels of a list such as "classic,new:3,classic:2-5,random": a whole set, one level or a
/// range of one set; none on a bad item, an unknown set or a number outside the set.
std::optional<std::vector<BalanceLevel>> parseBalanceLevels(const std::string& list);

/// Every built-in level and the random field.
std::vector<BalanceLevel> allBalanceLevels();

/// Size of the picture for `levels`: blocks of three rows, as wide as the longest set.
struct PictureSize {
  int width = 0;
  int height = 0;
};
PictureSize balancePictureSize(const std::vector<BalanceLevel>& levels);

/// Runs the report. 0 when both files are written; 1 (the reason on standard error) when the
/// folder cannot be made, a worker fails or a file cannot be written.
int runBalanceReport(const BalanceConfig& config);

}  // namespace app
