// The battle display, the pause switch, the game-over screen and the sound channels through a
// real battle scene: labels and the wave banner, the summary by scene, what writes time and
// sound when, the pause by Escape and by a lost focus, and the volumes of the channels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/ui_input.h"
#include "battle/battle_rig.h"
#include "battle/pause_toggle.h"
#include "battle/sound_handler.h"
#include "engine/platform/sound_player.h"
#include "state/battle_counters.h"
#include "state/global_state.h"
#include "state/wave_counters.h"

using state::LevelManager;
using state::WaveController;
using testing_support::BattleRig;
using testing_support::Harness;

namespace {

int frames(float seconds) { return static_cast<int>(seconds / Harness::kFrameSeconds) + 1; }

// Waits out the delay the manager itself holds, so it follows the tuning. A failed ASSERT here
// leaves only this helper; the calling test runs on.
void endBattle(BattleRig& b) {
  b.lm().GameOver();
  b.h.step(frames(b.lm().gameoverTime) + 2);  // the screen starts in the frame after it came up
  ASSERT_TRUE(b.shown("gameoverScreen"));
}

}  // namespace

TEST(BattleDisplay, LabelsFollowTheCountersEveryPhysicsStep) {
  BattleRig b(2);
  b.open(4);
  b.h.step();
  EXPECT_EQ(b.label("Lifes"), "1");
  EXPECT_EQ(b.label("Wave"), "1");
  EXPECT_EQ(b.label("TanksLeft"), "4");
  EXPECT_EQ(b.label("CoinsText"), std::to_string(b.h.store().getInt("Coins")));
  // Both counters change before the same two frames, so the kills label reaching 12 shows that the
  // display did refresh, and the 1 still on the lifes label is not just a label nobody updated.
  LevelManager::TanksKills = 12;
  LevelManager::lifes = -1;
  b.h.step(2);
  EXPECT_EQ(b.label("TanksKills"), "12");
  EXPECT_EQ(b.label("Lifes"), "1") << "a negative count keeps the last shown";
}

TEST(BattleDisplay, TheWaveBannerShowsInItsWindowsOfThePause) {
  // The custom battle on scene 10 expects the banner without the coin line; the random battle on
  // scene 4 expects it.
  const struct {
    int scene;
    const char* complete;
  } cases[] = {{4, "WAVE 1 COMPLETE\nYOU EARN1 COIN"}, {10, "WAVE 1 COMPLETE"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    BattleRig b(3);
    b.open(c.scene);
    b.clearWave();
    struct Seen {
      std::string text;
      bool backdrop;
    };
    // Each slot starts with empty text and no backdrop. A count on which no frame ended keeps
    // those values, which the blank checks below accept, while the checks for text pass only if a
    // frame really ended on that count.
    std::vector<Seen> at(500);  // by the count of the frame's last physics step
    // The wave number moving on from 1 marks the end of the pause, so the loop records the whole
    // pause, one entry a frame.
    while (WaveController::wavenum == 1) {
      b.h.step();
      const int t = WaveController::timer;
      if (t > 0 && t < 500) at[static_cast<std::size_t>(t)] = {b.label("WaveText"), b.shown("Background")};
    }
    // The counts sit on the edges of the windows: 4 and 105 lie just outside the first, which runs
    // from 5 to 104, and 299 and 400 just outside the second, from 300 to 399.
    for (int t : {5, 6, 50, 104}) {
      EXPECT_EQ(at[t].text, c.complete) << t;
      EXPECT_TRUE(at[t].backdrop) << t;
    }
    for (int t : {4, 105, 200, 299, 400, 499}) {
      EXPECT_EQ(at[t].text, "") << t;
      EXPECT_FALSE(at[t].backdrop) << t;
    }
    for (int t : {300, 399}) {
      EXPECT_EQ(at[t].text, "NEW WAVE") << t;
      EXPECT_TRUE(at[t].backdrop) << t;
    }
  }
}

TEST(GameOverScreen, TheSummaryBySceneAndTheKillTotalOnce) {
  const struct {
    int scene;
    const char* summary;
  } cases[] = {{4, "WAVE STAY: 0\nTANKS KILLS: 3\nCOINS EARN: 0"}, {10, "WAVE STAY: 0\nTANKS KILLS: 3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    BattleRig b(3);
    b.h.store().setInt("TotaltankKill", 40);
    b.open(c.scene);
    LevelManager::TanksKills = 3;
    endBattle(b);
    EXPECT_EQ(b.label("ScoreText"), c.summary);
    EXPECT_EQ(b.h.store().getInt("TotaltankKill"), 43);
    b.lm().addLife();  // resumed, more kills, lost again
    b.h.step(2);
    LevelManager::TanksKills = 5;
    endBattle(b);
    // The first ending made 40 + 3 = 43. Adding the new count at the second ending would give 48,
    // and adding only the two further kills 45, so 43 rules out both.
    EXPECT_EQ(b.h.store().getInt("TotaltankKill"), 43) << "added only the first time the screen came up";
    EXPECT_NE(b.label("ScoreText").find("TANKS KILLS: 5"), std::string::npos);
  }
}

TEST(PauseSwitch, OnAndOffThreeTimesSwitchesTheGroupsSixTimes) {
  BattleRig b(3);
  b.open(4);
  std::vector<bool> shown;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(b.h.click("#PauseButton"));
    // True only if both groups are visible, so one group left hidden after a resume fails the
    // comparison below.
    shown.push_back(b.shown("UI_Control") && b.shown("UI_Game"));
    // Even clicks pause and odd ones resume: i = 0 expects scale and volume 0, i = 1 expects both
    // back at 1.
    EXPECT_EQ(b.h.engine().time().timeScale(), i % 2 ? 1.0f : 0.0f);
    EXPECT_EQ(b.h.engine().listenerVolume(), i % 2 ? 1.0f : 0.0f);
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, false, true}));
  EXPECT_TRUE(b.shown("PauseButton")) << "the switch itself stays";
}

TEST(PauseSwitch, EscapeAndALostFocusPauseAndAHiddenPadLetsGo) {
  BattleRig b(3);
  b.open(4);
  b.h.engine().input().keyDown("escape");
  b.h.step();
  // The release gets a frame of its own, so the next keyDown is a separate press that switches the
  // pause off again.
  b.h.engine().input().keyUp("escape");
  b.h.step();
  EXPECT_FALSE(b.shown("UI_Control"));
  EXPECT_EQ(b.h.engine().time().timeScale(), 0.0f);
  b.h.engine().input().keyDown("escape");
  b.h.step();
  b.h.engine().input().keyUp("escape");
  b.h.step();
  EXPECT_EQ(b.h.engine().time().timeScale(), 1.0f);
  EXPECT_EQ(b.h.world().find("LevelManager") != nullptr, true) << "Escape does not leave the battle";

  actors::UI_Input::MoveLeft = 1;  // a finger holds left when the focus goes
  actors::UI_Input::Fire = 1;
  // Escape flips the pause, but a lost focus only switches it on, so the second loss further down
  // must not resume the battle. The pad values set above are static and would go on steering the
  // tank if nothing reset them to 0.
  b.h.engine().input().loseFocus();
  b.h.step();
  EXPECT_EQ(b.h.engine().time().timeScale(), 0.0f);
  EXPECT_FALSE(b.shown("UI_Control"));
  EXPECT_EQ(actors::UI_Input::MoveLeft, 0);
  EXPECT_EQ(actors::UI_Input::Fire, 0);
  b.h.engine().input().loseFocus();  // losing it again keeps the pause on
  b.h.step();
  EXPECT_EQ(b.h.engine().time().timeScale(), 0.0f);
}

TEST(PauseSwitch, TimeStaysFrozenUnderTheGameOverScreenWhateverTheSwitch) {
  BattleRig b(3);
  b.open(4);
  endBattle(b);
  for (int i = 0; i < 3; ++i) {
    // The click's result is left unchecked, since the test holds whether or not the button can be
    // reached under the screen. What counts is that time and sound stay at 0 after each try.
    b.h.click("#PauseButton");
    b.h.step(2);
    EXPECT_EQ(b.h.engine().time().timeScale(), 0.0f);
    EXPECT_EQ(b.h.engine().listenerVolume(), 0.0f);
  }
  b.h.engine().input().keyDown("escape");  // RETURN, not the pause
  b.h.step(2);
  EXPECT_EQ(b.h.engine().scenes().current(), 0);
}

TEST(PauseSwitch, TheGameOverDelayRunsOnlyWhileNotPaused) {
  BattleRig b(3);
  b.open(4);
  ASSERT_TRUE(b.h.click("#PauseButton"));
  b.lm().GameOver();
  // Frames go on running here, but at time scale 0, so ten seconds' worth of them must not use up
  // the delay.
  b.h.step(frames(10));
  EXPECT_FALSE(b.shown("gameoverScreen"));
  ASSERT_TRUE(b.h.click("#PauseButton"));
  // The whole delay is still to run after the resume, so a full gameoverTime of frames follows.
  b.h.step(frames(b.lm().gameoverTime) + 1);
  EXPECT_TRUE(b.shown("gameoverScreen"));
}

TEST(BattleSound, ChannelsAreFilledAndPlayAtTheirVolumes) {
  BattleRig b(3);
  // Stored before the scene opens and both at 1, so the volumes read below are the channels' own
  // shares: 0.6 for the music and 0.9 for the two engine loops.
  b.h.store().setFloat("SoundEffects", 1.0f);
  b.h.store().setFloat("Music", 1.0f);
  b.open(4);
  b.h.step();
  using state::SoundHandler;
  for (const SoundHandler::Channel* c :
       {&SoundHandler::borderHit, &SoundHandler::enemyBang, &SoundHandler::life, &SoundHandler::pause,
        &SoundHandler::playerBang, &SoundHandler::powerup, &SoundHandler::shot, &SoundHandler::star,
        &SoundHandler::typeFourHit, &SoundHandler::wallHit, &SoundHandler::move, &SoundHandler::stop,
        &SoundHandler::Music})
    EXPECT_NE(c->get(), nullptr);
  EXPECT_EQ(SoundHandler::Music->clipName(), "music.battle");
  EXPECT_TRUE(SoundHandler::Music->isPlaying());
  EXPECT_FLOAT_EQ(SoundHandler::Music->volume(), 0.6f);
  EXPECT_FLOAT_EQ(SoundHandler::move->volume(), 0.9f);
  EXPECT_FLOAT_EQ(SoundHandler::stop->volume(), 0.9f);
  // No frame is stepped between this call and the checks, so the music must stop and the explosion
  // start within GameOver itself; addLife is held to the same.
  b.lm().GameOver();
  EXPECT_FALSE(SoundHandler::Music->isPlaying()) << "paused at the end";
  EXPECT_TRUE(SoundHandler::playerBang->isPlaying());
  b.lm().addLife();
  EXPECT_TRUE(SoundHandler::Music->isPlaying()) << "played again on an extra life";
  // The channel handles are static and outlast a scene, so loading the battle again must point
  // them at the new scene's players before the music is checked.
  b.open(4);
  EXPECT_TRUE(SoundHandler::Music->isPlaying()) << "the next battle's own channels";
}
