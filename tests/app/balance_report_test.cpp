// --balance-report through the real executable on a tiny configuration: the table has one
// well-formed row per battle in a fixed order, the picture its size, the rows do not depend on
// the number of worker processes, and a folder or file that cannot be written fails the run.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "app/run_process.h"
#include "engine/store_test_support.h"
#include "harness/temp_folder.h"

using store_test::readBytes;
using testing_support::runProcess;
using testing_support::TempFolder;

namespace {

// Empty parts in the middle are kept, but nothing follows a final separator: "a,,b" gives three
// parts and "a,b," gives two. A file that ends in a line break therefore yields no empty last
// line.
std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, by)) parts.push_back(part);
  return parts;
}

constexpr int kCap = 600;  // ten seconds: the first enemies are in the field

// Runs the program to its end and returns its exit code and output. One seed and a fixed frame cap
// keep each battle short, so the folder, the levels and the worker count are all that tests vary.
testing_support::ProcessResult report(const std::filesystem::path& folder, const std::string& levels, int jobs) {
  return runProcess(TANKWAVES_EXE,
                    {"--balance-report", folder.string(), "--balance-levels", levels, "--balance-seeds", "1",
                     "--balance-frames", std::to_string(kCap), "--balance-jobs", std::to_string(jobs)});
}

}  // namespace

TEST(BalanceReport, WritesOneRowPerBattleAndAHeatMap) {
  TempFolder out;
  const auto folder = out.path() / "made" / "here";  // made when missing
  const auto r = report(folder, "classic:2,new:1", 2);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("classic: first "), std::string::npos) << r.out;

  const std::vector<std::string> lines = split(readBytes(folder / "balance.csv"), '\n');
  // Two levels with three upgrade stages and one seed make six battles, plus the heading.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "set,level,upgrades,seed,waves_cleared,kills,lives_used,score,frames");
  const char* expected[] = {"classic,2,first,1,", "classic,2,half,1,", "classic,2,maxed,1,",
                            "new,1,first,1,",     "new,1,half,1,",     "new,1,maxed,1,"};
  int kills = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    // Finding the text at position 0 means that the row starts with it. Two workers may finish in
    // either order, yet the rows must come out in this one.
    EXPECT_EQ(lines[i].rfind(expected[i - 1], 0), 0u);
    const std::vector<std::string> fields = split(lines[i], ',');
    ASSERT_EQ(fields.size(), 9u);
    // The fields from waves_cleared on are results. Digits only rules out a minus sign, a decimal
    // point and stray spaces.
    for (std::size_t f = 4; f < fields.size(); ++f) {
      ASSERT_FALSE(fields[f].empty());
      EXPECT_EQ(fields[f].find_first_not_of("0123456789"), std::string::npos);
    }
    const long long frames = std::stoll(fields[8]);
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, kCap);
    // Summed over all six battles, since a single one may well end its ten seconds without a kill.
    kills += std::stoi(fields[5]);
  }
  EXPECT_GT(kills, 0) << "the bot played: some enemy fell within the cap";

  // Two blocks (one per set) of three rows; at least twelve columns wide.
  SDL_Surface* png = IMG_Load((folder / "balance.png").c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 512);
  EXPECT_EQ(png->h, 332);
  SDL_FreeSurface(png);
}

TEST(BalanceReport, TheRowsDoNotDependOnTheWorkerCount) {
  TempFolder out;
  ASSERT_EQ(report(out.path() / "one", "new:3-4,random", 1).exitCode, 0);
  ASSERT_EQ(report(out.path() / "four", "new:3-4,random", 4).exitCode, 0);
  const std::string table = readBytes(out.path() / "one" / "balance.csv");
  // Levels 3 and 4 and one random entry, each at three upgrade stages, make nine rows; the heading
  // brings the line breaks to 10.
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 10);
  // Compared byte for byte, so the random battles too must come out the same in both runs.
  EXPECT_EQ(table, readBytes(out.path() / "four" / "balance.csv"));
}

TEST(BalanceReport, FailsWhenItCannotWrite) {
  TempFolder out;
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the program runs.
  std::ofstream(out.path() / "plain.txt") << "a file, not a folder";
  std::filesystem::create_directories(out.path() / "taken" / "balance.csv" / "inside");  // the table's name is a folder
  struct Case {
    std::filesystem::path folder;
    const char* says;
  };
  // Three ways to fail: the folder's name is already a file, its parent is a file, or the folder
  // is fine but the table cannot be opened.
  const Case cases[] = {
      {out.path() / "plain.txt", "cannot make the balance report folder"},
      {out.path() / "plain.txt" / "below", "cannot make the balance report folder"},
      {out.path() / "taken", "cannot write the balance table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const auto r = report(c.folder, "classic:1", 1);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // The picture must not appear when the table could not be written, even in "taken", where the
    // folder itself exists.
    EXPECT_FALSE(std::filesystem::exists(c.folder / "balance.png"));
  }
}

TEST(BalanceReport, RefusesABadLevelList) {
  TempFolder out;
  // Covers numbers below and above a set's levels, a range that runs backwards, a number after
  // random, an unknown set, a level that is no number, and a list of empty entries.
  for (const char* list : {"classic:0", "classic:46", "new:16", "new:5-3", "random:1", "tanks", "classic:x", ","}) {
    SCOPED_TRACE(list);
    const auto r = report(out.path() / "bad", list, 1);
    // A bad argument ends with 2, a failed write with 1, so a calling script can tell them apart.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--balance-levels"), std::string::npos) << r.err;
  }
  // The list is refused before the output folder is made, although a good run creates a missing
  // one.
  EXPECT_FALSE(std::filesystem::exists(out.path() / "bad"));
}

namespace {

// The state letter of process `pid` ('R', 'S', 'Z' for one that ended and waits to be reaped…),
// and its parent; state 0 when there is no such process.
std::pair<char, pid_t> processState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return {0, 0};
  // "pid (name) state ppid ...": the name may hold spaces, so read after its last ')'.
  const auto close = line.rfind(')');
  if (close == std::string::npos) return {0, 0};
  std::istringstream rest(line.substr(close + 2));
  char state = 0;
  pid_t parent = 0;
  rest >> state >> parent;
  return {state, parent};
}

// The running processes whose parent is `parent`.
std::vector<pid_t> childrenOf(pid_t parent) {
  std::vector<pid_t> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const auto [state, of] = processState(std::stoi(name));
    if (of == parent && state != 0 && state != 'Z') found.push_back(std::stoi(name));
  }
  return found;
}

bool running(pid_t pid) {
  const char state = processState(pid).first;
  return state != 0 && state != 'Z';
}

}  // namespace

// A report stopped from outside takes its workers with it and leaves no work folder; one killed
// outright (nothing can catch that) still takes its workers.
TEST(BalanceReport, AStoppedReportEndsItsWorkersAndCleansUp) {
  for (const int signal : {SIGINT, SIGTERM, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    TempFolder folder;
    const auto tmp = folder.path() / "tmp";
    std::filesystem::create_directory(tmp);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t report = fork();
    if (report == 0) {
      if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
      ::setenv("TMPDIR", tmp.c_str(), 1);
      execl(TANKWAVES_EXE, TANKWAVES_EXE, "--balance-report", (folder.path() / "out").c_str(), "--balance-levels",
            "classic:1-3", "--balance-seeds", "3", "--balance-jobs", "2", nullptr);
      _exit(127);
    }
    ASSERT_GT(report, 0);
    // Both workers run (the bound is generous for a loaded machine).
    std::vector<pid_t> workers;
    for (int i = 0; i < 600 && workers.size() < 2; ++i) {
      workers = childrenOf(report);
      if (workers.size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(workers.size(), 2u);
    ::kill(report, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(report, &status, 0), report);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "it ends by the signal, as without a handler";
    for (const pid_t worker : workers) {
      bool gone = false;  // a worker of a killed report is reaped by the system, soon after
      for (int i = 0; i < 500 && !gone; ++i) {
        gone = !running(worker);
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      EXPECT_TRUE(gone) << "worker " << worker;
    }
    if (signal != SIGKILL) {
      EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the work folder is removed";
    }
  }
}
