// Battles recorded as they are played replay headless to the same end: the bot's battle with its
// keys and stock buttons at changing frame steps, and a player's mouse and finger on the battle
// screen; a log that was changed or cut does not.
#include <gtest/gtest.h>

#include "autoplay/autoplay.h"
#include "engine/scripts/ui_dump.h"
#include "engine/world/random.h"
#include "harness/harness.h"
#include "harness/temp_folder.h"
#include "levels/builtin_levels.h"
#include "levels/classic_levels.h"
#include "online/run_log.h"
#include "online/run_recorder.h"
#include "scenes/run_replay.h"
#include "state/level_set.h"

using testing_support::Harness;

namespace {

struct Recorded {
  std::optional<online::RunLog> log;
  online::RunResult result;
};

// Chooses classic level `level` as its page does and loads the level battle at once.
void enterLevel(Harness& h, int level) {
  h.store().setInt("LevelToLoad", level);
  state::chooseLevelSet(state::BuiltinSet::Classic);
  levels::ClassicLevels::classicLevel = *levels::resolvedLevel(levels::LevelSet::Classic, level);
  h.load(8);
}

// The frame steps of a window whose display hiccups now and then.
float stepOf(long long frame) { return frame % 97 == 0 ? 0.05f : frame % 3 == 0 ? 1.0f / 144 : 1.0f / 60; }

// Plays until the recorder hands over the battle's log, or `most` frames.
template <typename BeforeFrame>
Recorded play(Harness& h, online::RunRecorder& recorder, Recorded& out, long long most, BeforeFrame beforeFrame) {
  for (long long f = 0; f < most && !out.log; ++f) {
    beforeFrame(f);
    recorder.beforeFrame(stepOf(f));
    h.engine().frame(stepOf(f));
    recorder.afterFrame();
  }
  return out;
}

online::RunRecorder::Ended keep(Recorded& out) {
  return [&out](const online::RunLog& log, const online::RunResult& result) {
    out.log = log;
    out.result = result;
  };
}

}  // namespace

TEST(RunReplay, TheBotsBattleReplaysToTheSameResult) {
  Recorded recorded;
  {
    Harness h(true, 5);
    h.store().setInt("Lifes", 2);
    h.store().setInt("Stars", 2);
    for (const char* stock : {"Kaska", "Timer", "Bomba"}) h.store().setInt(stock, 3);
    autoplay::Autoplay bot;
    online::RunRecorder recorder(
        h.engine(), online::RunAds::Finished, [] { return 4242u; }, keep(recorded));
    bot.onClick = [&recorder](const std::string& name) { recorder.clicked(name); };
    h.load(0);
    h.step(2);
    enterLevel(h, 3);
    recorder.afterFrame();  // the battle's scene was just loaded
    ASSERT_TRUE(recorder.recording());
    play(h, recorder, recorded, 200000, [&](long long) { bot.beforeFrame(h.engine()); });
    ASSERT_TRUE(recorded.log) << "the battle did not end";
    EXPECT_GT(recorded.result.kills, 0);
    EXPECT_EQ(h.engine().random().seed(), 4242u);
  }
  const online::RunLog& log = *recorded.log;
  EXPECT_EQ(log.start.level, 3);
  EXPECT_EQ(log.start.lives, 2);
  EXPECT_EQ(log.start.seed, 4242u);
  // The bot's stock buttons are in the log, though they reach no Input.
  EXPECT_TRUE(std::any_of(log.events.begin(), log.events.end(),
                          [](const online::RunEvent& e) { return e.kind == online::RunEvent::Kind::Click; }));

  testing_support::TempFolder folder;
  auto parsed = online::parseRunLog(online::encodeRunLog(log));
  ASSERT_TRUE(std::holds_alternative<online::RunLog>(parsed));
  const scenes::ReplayOutcome replay = scenes::replayRun(std::get<online::RunLog>(parsed), folder.path() / "s.db");
  EXPECT_EQ(replay.failure, "");
  EXPECT_EQ(replay.result, recorded.result);
  EXPECT_EQ(replay.frames, static_cast<long long>(log.frames.size()));

  // Changed logs: one frame's step, the last second cut off, another seed.
  online::RunLog stepped = log;
  stepped.frames[stepped.frames.size() / 2].step = 0.1f;
  online::RunLog cut = log;
  cut.frames.resize(cut.frames.size() - 60);
  while (cut.events.size() > 0 && [&] {
    std::size_t n = 0;
    for (const auto& f : cut.frames) n += f.events;
    return cut.events.size() > n;
  }())
    cut.events.pop_back();
  online::RunLog reseeded = log;
  reseeded.start.seed = 4243;
  for (const online::RunLog* changed : {&stepped, &reseeded}) {
    const scenes::ReplayOutcome r = scenes::replayRun(*changed, folder.path() / "s.db");
    EXPECT_TRUE(!r.failure.empty() || !(r.result == recorded.result));
  }
  EXPECT_EQ(scenes::replayRun(cut, folder.path() / "s.db").failure, "the log ends before the battle does");
}

TEST(RunReplay, APlayersMouseAndFingerReplay) {
  Recorded recorded;
  long long paused = 0;
  {
    Harness h(true, 9);
    online::RunRecorder recorder(h.engine(), online::RunAds::Overlay, nullptr, keep(recorded));
    h.load(0);
    h.step(2);
    h.engine().input().mouseMove({960, 540});
    h.engine().input().keyDown("right");  // held into the battle: the carried input
    h.step();
    h.engine().input().mouseDown({960, 540});  // waiting in the queue when the battle starts
    enterLevel(h, 7);
    recorder.afterFrame();
    auto& in = h.engine().input();
    const auto centre = [&](const char* name) { return engine::findControlByName(h.world(), name)->centre; };
    play(h, recorder, recorded, 20000, [&](long long f) {
      if (f == 5) in.mouseUp({960, 540});
      if (f == 30) in.keyUp("right");
      if (f == 40) in.touchDown(1, centre("FireButton"));
      if (f == 41) in.touchMove(1, centre("FireButton") + engine::Vec2{3, 2});
      if (f == 90) in.touchUp(1);
      if (f == 120 || f == 300) {
        in.mouseMove(centre("PauseButton"));
        in.mouseDown(centre("PauseButton"));
      }
      if (f == 121 || f == 301) in.mouseUp(centre("PauseButton"));
      if (f > 121 && f < 300 && h.engine().time().timeScale() == 0) ++paused;
      if (f == 400) in.setStick({0, 1});
      if (f == 500) in.setStick({});
    });
    ASSERT_TRUE(recorded.log) << "scene " << h.engine().scenes().current() << " recording " << recorder.recording();
  }
  EXPECT_GT(paused, 100);  // the pause switch worked while recording
  EXPECT_EQ(recorded.log->start.input.held, std::vector<std::string>{"right"});
  EXPECT_EQ(recorded.log->start.input.pending.size(), 1u);
  testing_support::TempFolder folder;
  const scenes::ReplayOutcome replay = scenes::replayRun(*recorded.log, folder.path() / "s.db");
  EXPECT_EQ(replay.failure, "");
  EXPECT_EQ(replay.result, recorded.result);
}
