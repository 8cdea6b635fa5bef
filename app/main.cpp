// Tank Waves: a top-down tank battle game.
#include <exception>
#include <iostream>
#include <variant>

#include "balance_report.h"
#include "command_line.h"
#include "game_runner.h"
#include "level_code_commands.h"
#include "level_sheet.h"
#include "run_file.h"
#include "tankwaves_version.h"

namespace {

// Picks one job from the command line and returns its exit code: 2 for arguments that cannot be
// understood, 1 for a level sheet that fails, otherwise what the chosen job returns. The tests run
// from top to bottom and the first match wins, so --help beats the rest when several are given.
int run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = app::parseCommandLine(args);
  if (auto* error = std::get_if<app::ParseError>(&parsed)) {
    std::cerr << "tankwaves: " << error->reason << "\n" << app::usage();
    return 2;
  }
  // Refers into parsed, which therefore has to stay unchanged until the chosen job returns.
  const auto& options = std::get<app::Options>(parsed);
  if (options.help) {
    std::cout << app::usage();
    return 0;
  }
  if (options.version) {
    std::cout << "tankwaves " TANKWAVES_VERSION "\n";
    return 0;
  }
  if (options.levelSheet) {
    std::string error;
    if (!app::writeLevelSheet(*options.levelSheet, error)) {
      std::cerr << "tankwaves: cannot write the level sheet: " << error << "\n";
      return 1;
    }
    return 0;
  }
  if (options.exportLevel) return app::exportLevel(options);
  if (options.importLevel) return app::importLevel(options);
  if (options.replayRun) return app::replayRunFile(*options.replayRun);
  if (options.balanceReport) {
    app::BalanceConfig config;
    config.folder = *options.balanceReport;
    // The balance settings are read just inside this branch; without a report they have no effect
    // here. A missing level list means the full set, while a malformed one stops the run before
    // any battle.
    if (options.balanceLevels) {
      auto levels = app::parseBalanceLevels(*options.balanceLevels);
      if (!levels) {
        std::cerr << "tankwaves: --balance-levels needs a list such as classic,new:3,classic:2-5,random\n";
        return 2;
      }
      config.levels = std::move(*levels);
    } else {
      config.levels = app::allBalanceLevels();
    }
    // Options that were not given leave the defaults of BalanceConfig in place.
    if (options.balanceSeeds) config.seeds = *options.balanceSeeds;
    if (options.balanceFrames) config.frames = *options.balanceFrames;
    if (options.balanceJobs) config.jobs = *options.balanceJobs;
    return app::runBalanceReport(config);
  }
  // In the browser build a successful start does not come back from this call, so clean-up placed
  // after it would not run there.
  return app::runGame(options);
}

}  // namespace

// An exception nothing else caught (out of memory, a library's error) ends the run with its
// message and exit code 1, like any other failure, instead of an abort.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "tankwaves: " << e.what() << "\n";
    return 1;
  }
}
