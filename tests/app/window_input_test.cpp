// The game in a window on an X server of its own, driven by real input (the X server's fake
// keys, pointer and close, as SDL gets a player's):
//   - what --record writes of it replays headless to the same battle, frame for frame: every key
//     lands on the frame it came in, the release included, and the frames after the last event
//     are kept;
//   - a battle on a built-in level played with real frame times under --record-run and --server
//     is verified by the server, timed, and its log replays to the result the server holds.
// Each skips when Xvfb or libXtst is missing, or the X server does not come up.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

#include "app/run_process.h"
#include "app/x11_session.h"
#include "engine/store_test_support.h"
#include "harness/temp_folder.h"
#include "online/leaderboard_ids.h"
#include "server/server_process.h"

using namespace std::chrono_literals;
using store_test::readBytes;
using testing_support::BackgroundProcess;
using testing_support::FakeInput;
using testing_support::runProcess;
using testing_support::ServerProcess;
using testing_support::TempFolder;
using testing_support::VirtualDisplay;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

std::vector<std::string> windowEnvironment(const VirtualDisplay& x) {
  const std::string suppressions =
      std::string("LSAN_OPTIONS=suppressions=") + TANKWAVES_SOURCE_DIR + "/tests/app/window_leaks.supp";
  return {"DISPLAY=" + x.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
          "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0", suppressions};
}

// The scene dump without the interface (the canvas), which follows the pointer.
std::string fieldObjects(const std::string& dump) {
  std::istringstream in(dump);
  std::string out;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Canvas", 0) != 0) out += line + "\n";
  return out;
}

long long framesWaited(const std::string& script) {
  long long frames = 0;
  const std::regex wait(R"(^wait (\d+)$)", std::regex::multiline);
  for (auto it = std::sregex_iterator(script.begin(), script.end(), wait); it != std::sregex_iterator(); ++it)
    frames += std::stoll((*it)[1].str());
  return frames;
}

// The centre, in window pixels, of the shown button `name` in a dump of the interface.
std::optional<std::pair<int, int>> buttonCentre(const std::string& ui, const std::string& name) {
  std::smatch at;
  if (!std::regex_search(
          ui, at, std::regex("(^|\\n)[^\\t\\n]*/" + name + "\\tbutton\\t1\\t1\\t(\\d+)\\t(\\d+)\\t(\\d+)\\t(\\d+)")))
    return std::nullopt;
  return std::pair{std::stoi(at[2]) + std::stoi(at[4]) / 2, std::stoi(at[3]) + std::stoi(at[5]) / 2};
}

// Where LEVEL `level` stands on the classic levels' screen at the window's size.
std::optional<std::pair<int, int>> levelButton(const TempFolder& folder, int level) {
  const std::string script = (folder.path() / "find-level.txt").string();
  const std::string ui = (folder.path() / "levels.txt").string();
  std::ofstream(script) << "wait 3\ndump-ui " << ui << "\nquit\n";
  const auto r = runProcess(TANKWAVES_EXE, {"--headless", "--data-dir", (folder.path() / "find").string(), "--scene",
                                            "5", "--size", "1280x720", "--replay", script});
  if (r.exitCode != 0) return std::nullopt;
  return buttonCentre(readBytes(ui), "Level" + std::to_string(level));
}

}  // namespace

// Played in a window with --fixed-dt, the mouse picking a level and real keys driving and firing;
// the recording played back headless feeds the battle the same input on the same frames: the run
// logs of the two (--record-run, which keeps each frame's input as the battle got it) are the same
// bytes, and so are their field objects at the end. A release moved a frame earlier in the script
// gives another log.
TEST(WindowInput, ARecordingOfRealKeysReplaysFrameForFrame) {
  VirtualDisplay x(kWidth, kHeight);
  if (!x.problem().empty()) GTEST_SKIP() << x.problem();
  FakeInput fake(x.name());
  if (!fake.problem().empty()) GTEST_SKIP() << fake.problem();
  TempFolder folder;
  const auto level = levelButton(folder, 1);
  ASSERT_TRUE(level);
  const std::string script = (folder.path() / "keys.txt").string();
  const std::string liveLog = (folder.path() / "live.run").string();
  const std::vector<std::string> run{"--seed", "3",      "--fixed-dt", "0.0166667",   "--scene",
                                     "5",      "--size", "1280x720",   "--dump-scene"};
  std::vector<std::string> live{
      "--data-dir", (folder.path() / "live").string(), "--frames", "700", "--record", script, "--record-run", liveLog};
  live.insert(live.end(), run.begin(), run.end());
  BackgroundProcess game(TANKWAVES_EXE, live, windowEnvironment(x), folder.path());
  ASSERT_TRUE(game.waitForError("first frame drawn", 30s)) << game.err();
  std::this_thread::sleep_for(300ms);
  fake.click(level->first, level->second);
  std::this_thread::sleep_for(1200ms);
  fake.key("Up", 700ms);
  std::this_thread::sleep_for(100ms);
  fake.key("space", 80ms);
  fake.key("Left", 450ms);
  fake.key("space", 80ms);
  std::this_thread::sleep_for(150ms);
  fake.key("Right", 250ms);
  ASSERT_EQ(game.wait(90s), 0) << game.err();

  const std::string recorded = readBytes(script);
  for (const char* key : {"up", "left", "right", "space"}) {
    EXPECT_NE(recorded.find(std::string("key down ") + key + "\n"), std::string::npos) << key << "\n" << recorded;
    EXPECT_NE(recorded.find(std::string("key up ") + key + "\n"), std::string::npos) << key << "\n" << recorded;
  }
  EXPECT_EQ(framesWaited(recorded), 700) << "every frame of the run, the last ones too\n" << recorded;
  const std::string played = readBytes(liveLog);
  ASSERT_FALSE(played.empty()) << "the battle was not reached\n" << recorded;

  // The script as recorded, or changed by `change`, played headless: its run log and scene dump.
  auto replay = [&](const std::string& name, const std::string& text) {
    const std::string file = (folder.path() / (name + ".txt")).string(),
                      log = (folder.path() / (name + ".run")).string();
    std::ofstream(file) << text;
    std::vector<std::string> args{"--headless",   "--data-dir", (folder.path() / name).string(), "--replay", file,
                                  "--record-run", log};
    args.insert(args.end(), run.begin(), run.end());
    const auto r = runProcess(TANKWAVES_EXE, args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return std::pair{readBytes(log), fieldObjects(r.out)};
  };
  const auto [replayed, replayedField] = replay("replay", recorded);
  EXPECT_TRUE(replayed == played) << "the replay fed the battle other input or on other frames";
  EXPECT_TRUE(replayedField == fieldObjects(game.out())) << "the replay came to another battle";

  // The key "up" let go a frame earlier.
  std::vector<std::string> lines;
  {
    std::istringstream in(recorded);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  const auto release = std::find(lines.begin(), lines.end(), "key up up");
  ASSERT_NE(release, lines.end());
  auto before = std::find_if(std::make_reverse_iterator(release), lines.rend(),
                             [](const std::string& l) { return l.rfind("wait ", 0) == 0; });
  ASSERT_NE(before, lines.rend());
  const long long waited = std::stoll(before->substr(5));
  ASSERT_GT(waited, 1) << "the key was held for several frames";
  *before = "wait " + std::to_string(waited - 1);
  lines.insert(release + 1, "wait 1");
  std::string early;
  for (const std::string& l : lines) early += l + "\n";
  EXPECT_TRUE(replay("early", early).first != played) << "a release a frame early went unseen";
}

TEST(WindowInput, AWindowedBattleIsVerifiedByTheServer) {
  VirtualDisplay x(kWidth, kHeight);
  if (!x.problem().empty()) GTEST_SKIP() << x.problem();
  FakeInput fake(x.name());
  if (!fake.problem().empty()) GTEST_SKIP() << fake.problem();
  TempFolder folder;
  ServerProcess server;
  const std::string data = (folder.path() / "data").string();
  const std::string log = (folder.path() / "battle.run").string();
  constexpr int kLevel = 1;
  const std::string board(online::kClassicLeaderboards[kLevel]);
  const auto level = levelButton(folder, kLevel);
  ASSERT_TRUE(level);
  const auto [cx, cy] = *level;

  // A name of the player's, as the options store it.
  const std::string setUp = (folder.path() / "set-up.txt").string();
  std::ofstream(setUp) << "set-store PlayerDisplayName string Windowed\nquit\n";
  auto prepared = runProcess(TANKWAVES_EXE, {"--headless", "--data-dir", data, "--replay", setUp});
  ASSERT_EQ(prepared.exitCode, 0) << prepared.err;

  // Real frame times: no --fixed-dt.
  BackgroundProcess game(
      TANKWAVES_EXE,
      {"--data-dir", data, "--scene", "5", "--size", "1280x720", "--server", server.address(), "--record-run", log},
      windowEnvironment(x), folder.path());
  ASSERT_TRUE(game.waitForError("first frame drawn", 30s)) << game.err();
  std::this_thread::sleep_for(1500ms);  // the server's answer to the probe, and a nonce for the battle
  fake.click(cx, cy);
  // A short battle: the tank turns to its own base, beside it, and shoots its wall and then it.
  std::this_thread::sleep_for(1500ms);
  fake.key("Right", 130ms);
  for (int shot = 0; shot < 14; ++shot) {
    fake.key("space", 60ms);
    std::this_thread::sleep_for(440ms);
  }

  nlohmann::json top;
  for (int i = 0; i < 1800 && top.empty(); ++i) {  // three minutes at most
    std::this_thread::sleep_for(100ms);
    auto res = server.client()->Get(("/v1/leaderboards/" + board + "?top=1").c_str());
    if (res && res->status == 200) top = nlohmann::json::parse(res->body, nullptr, false)["top"];
  }
  fake.closeWindows();
  const int exitCode = game.wait(60s);
  ASSERT_EQ(top.size(), 1u) << "no verified run on the board\n" << game.err();
  EXPECT_EQ(exitCode, 0) << game.err();
  EXPECT_EQ(top[0]["name"], "Windowed");
  EXPECT_EQ(top[0]["untimed"], false) << "timed from the server's nonce";
  auto res = server.client()->Get(("/v1/runs/" + top[0]["run"].get<std::string>()).c_str());
  ASSERT_TRUE(res && res->status == 200);
  const auto run = nlohmann::json::parse(res->body);
  EXPECT_EQ(run["status"], "verified");

  // The log the game wrote is the one it sent: its replay comes to what the server holds.
  const auto replay = runProcess(TANKWAVES_EXE, {"--replay-run", log});
  EXPECT_EQ(replay.exitCode, 0) << replay.err;
  const std::string expected = "waves=" + std::to_string(run["waves"].get<int>()) +
                               " kills=" + std::to_string(run["kills"].get<int>()) +
                               " score=" + std::to_string(run["score"].get<long long>()) + " ";
  EXPECT_EQ(replay.out.rfind(expected, 0), 0u) << replay.out << " vs " << expected;
}
