// The pause menu over a real battle scene: it follows the pause switch, its four ways (RESUME,
// RESTART, OPTIONS, QUIT), the question before leaving from QUIT and from BACK with both answers,
// Escape closing what is on top first, the options' samples heard through the paused game's
// silence, and the line of the wave, the kills and the score.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_rig.h"
#include "battle/pause_menu.h"
#include "core/scene_numbers.h"
#include "engine/platform/sound_player.h"
#include "engine/ui/ui_slider.h"
#include "engine/world/object.h"
#include "state/battle_counters.h"
#include "state/sound_channels.h"

using testing_support::BattleRig;

namespace {

// Two frames pass for each call, one with the key down and one after its release. The release
// matters because several tests press "escape" again straight away, and without it the key would
// still be held down.
void press(BattleRig& b, const char* key) {
  b.h.engine().input().keyDown(key);
  b.h.step();
  b.h.engine().input().keyUp(key);
  b.h.step();
}

// One snapshot of all that a pause changes. The defaulted == compares all seven members, so a
// panel left open fails a test just as a wrong time scale does. The floats can be compared exactly
// because the expected values are plain 0 and 1.
struct Seen {
  bool menu, options, question, shade, groups;
  float timeScale, listener;
  friend bool operator==(const Seen&, const Seen&) = default;
};

// googletest prints both sides of a failed EXPECT_EQ through this operator; without it a Seen
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& o, const Seen& s) {
  return o << "menu " << s.menu << " options " << s.options << " question " << s.question << " shade " << s.shade
           << " groups " << s.groups << " time " << s.timeScale << " sound " << s.listener;
}

// The values are matched to Seen's members by position, so their order here must follow the
// declaration there. "groups" stands for the UI_Game object, which is hidden while any of the
// three panels is up.
Seen seen(BattleRig& b) {
  return {b.shown("PauseMenu"), b.shown("PauseOptions"),         b.shown("LeaveQuestion"),     b.shown("PauseShade"),
          b.shown("UI_Game"),   b.h.engine().time().timeScale(), b.h.engine().listenerVolume()};
}

// A paused state has exactly one of menu, options and question open, always with the shade, and
// time and sound at 0. The running state is the reverse: no panel, no shade, the game's groups
// shown, and both floats at 1.
const Seen kRunning{false, false, false, false, true, 1, 1};
const Seen kMenu{true, false, false, true, false, 0, 0};
const Seen kOptions{false, true, false, true, false, 0, 0};
const Seen kQuestion{false, false, true, true, false, 0, 0};

}  // namespace

TEST(PauseMenu, FollowsTheSwitchAndItsCaptionShowsWhatAPressDoes) {
  BattleRig b;
  b.open(core::RandomLevel);
  b.h.step();
  EXPECT_EQ(seen(b), kRunning);
  // The label is looked up again on each call, so the lambda gives the caption of that moment and
  // not one captured at the start.
  const auto caption = [&b] { return b.h.object("PauseButton")->findChild("Label")->get<engine::UiLabel>()->text; };
  EXPECT_EQ(caption(), "II");
  press(b, "escape");
  EXPECT_EQ(seen(b), kMenu);
  EXPECT_EQ(b.label("PausedTitle"), "PAUSED");
  EXPECT_EQ(caption(), "\u25B6");
  ASSERT_TRUE(b.h.click("RESUME"));
  EXPECT_EQ(seen(b), kRunning);
  EXPECT_EQ(caption(), "II");
  ASSERT_TRUE(b.h.click("#PauseButton"));
  EXPECT_EQ(seen(b), kMenu) << "the switch opens it as Escape does";
  ASSERT_TRUE(b.h.click("#PauseButton"));
  EXPECT_EQ(seen(b), kRunning);
}

TEST(PauseMenu, TheLineShowsTheWaveTheKillsAndTheBattlesOwnScore) {
  BattleRig b;
  // If the 700 were counted in, the labels checked below would show 1100 instead of 400.
  b.h.store().setFloat("Score", 700);  // carried on from earlier battles: not this one's
  b.open(core::RandomLevel);
  state::LevelManager::TanksKills = 3;
  b.lm().addScore(400);
  b.h.step();
  EXPECT_EQ(b.label("Score"), "400");
  press(b, "escape");
  EXPECT_EQ(b.label("PauseLine"), "WAVE 1   KILLS 3   SCORE 400");
  // The formatter is static, so larger numbers can be tried without playing up to them. They come
  // out plain, with no padding and no separators in 25300.
  EXPECT_EQ(battle::PauseMenu::statusLine(12, 140, 25300), "WAVE 12   KILLS 140   SCORE 25300");
}

TEST(PauseMenu, RestartLoadsTheBattleAgainAndItRunsAtOnce) {
  BattleRig b;
  b.open(core::LevelBattle);
  press(b, "escape");
  // This pointer is kept for comparison alone. The reload replaces the object it points to, so it
  // must not be dereferenced after the click on RESTART.
  const engine::Object* before = b.h.object("LevelManager");
  ASSERT_TRUE(b.h.click("RESTART"));
  b.h.step();
  EXPECT_NE(b.h.object("LevelManager"), before) << "a new battle";
  EXPECT_EQ(b.h.engine().scenes().current(), core::LevelBattle);
  // The battle was paused when RESTART was clicked, so this also shows that time scale and sound
  // return to 1 and that the menu does not stay open over the new battle.
  EXPECT_EQ(seen(b), kRunning);
}

TEST(PauseMenu, EscapeClosesWhatIsOnTopFirst) {
  BattleRig b;
  b.open(core::RandomLevel);
  press(b, "escape");
  ASSERT_TRUE(b.h.click("OPTIONS"));
  EXPECT_EQ(seen(b), kOptions);
  press(b, "escape");
  EXPECT_EQ(seen(b), kMenu) << "Escape in the options goes back to the menu";
  ASSERT_TRUE(b.h.click("OPTIONS"));
  ASSERT_TRUE(b.h.click("BACK"));
  EXPECT_EQ(seen(b), kMenu) << "and so does their BACK";
  ASSERT_TRUE(b.h.click("QUIT"));
  EXPECT_EQ(seen(b), kQuestion);
  press(b, "escape");
  EXPECT_EQ(seen(b), kMenu) << "Escape answers NO";
  press(b, "escape");
  EXPECT_EQ(seen(b), kRunning);
}

// Both ways of asking, both answers: NO goes back where the question came from.
TEST(PauseMenu, LeavingAsksOnceFromQuitAndFromBack) {
  // The expected panels depend on where the question was asked: NO after QUIT returns to the open
  // pause menu, while NO after the back button returns to a running battle.
  const struct {
    const char* ask;
    const char* answer;
    Seen after;
    int scene;
  } cases[] = {
      {"QUIT", "NO", kMenu, core::RandomLevel},
      {"QUIT", "YES", kRunning, core::Menu},
      {"#BackButton", "NO", kRunning, core::RandomLevel},
      {"#BackButton", "YES", kRunning, core::Menu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ask) + " " + c.answer);
    BattleRig b;
    b.open(core::RandomLevel);
    // QUIT is a button of the pause menu, so the menu has to be open first. The back button is
    // clicked straight from the running battle.
    if (std::string(c.ask) == "QUIT") press(b, "escape");
    ASSERT_TRUE(b.h.click(c.ask));
    EXPECT_EQ(seen(b), kQuestion) << "the battle stands still while it asks";
    EXPECT_EQ(b.label("Question"), "DO YOU REALLY\nWANT TO LEAVE");
    ASSERT_TRUE(b.h.click(c.answer));
    b.h.step();
    EXPECT_EQ(b.h.engine().scenes().current(), c.scene);
    // The panels are compared where the battle is still the open scene, which is in the two NO
    // rows.
    if (c.scene == core::RandomLevel) {
      EXPECT_EQ(seen(b), c.after);
    }
  }
}

// The samples of the options are heard at their volume while the paused battle is silent; the
// battle's own channels are not, and take the new volumes when the options close.
TEST(PauseMenu, OptionsSamplesAreHeardThroughTheSilenceOfThePause) {
  BattleRig b;
  b.open(core::RandomLevel);
  press(b, "escape");
  ASSERT_TRUE(b.h.click("OPTIONS"));
  auto* effects = b.h.object("SoundEffectsSlider")->get<engine::UiSlider>();
  auto* music = b.h.object("MusicSlider")->get<engine::UiSlider>();
  // The two volumes differ so that a mix-up of the sliders would show. Music is scaled by 0.6 on
  // top of its setting, so 0.25 is heard as 0.15, while effects are heard at the full 0.5.
  effects->setValue(0.5f);
  music->setValue(0.25f);
  b.h.step();
  EXPECT_EQ(b.h.engine().listenerVolume(), 0.0f);
  auto* effectSample = b.h.object("EffectSample")->get<engine::SoundPlayer>();
  auto* musicSample = b.h.object("MusicSample")->get<engine::SoundPlayer>();
  ASSERT_TRUE(effectSample->isPlaying());
  ASSERT_TRUE(musicSample->isPlaying());
  EXPECT_FLOAT_EQ(effectSample->heardVolume(), 0.5f);
  EXPECT_FLOAT_EQ(musicSample->heardVolume(), 0.25f * 0.6f);
  engine::SoundPlayer* battleMusic = state::SoundHandler::Music.get();
  ASSERT_NE(battleMusic, nullptr);
  EXPECT_EQ(battleMusic->heardVolume(), 0.0f) << "the battle's music is muted with the pause";
  EXPECT_FLOAT_EQ(b.h.store().getFloat("SoundEffects"), 0.5f);
  ASSERT_TRUE(b.h.click("BACK"));
  EXPECT_FALSE(musicSample->isPlaying()) << "closing the options ends their samples";
  // volume() is the player's own setting and heardVolume() what comes out. The battle's music
  // already has its new 0.15 here, but it stays inaudible until RESUME lifts the silence, which
  // the last check covers.
  EXPECT_FLOAT_EQ(battleMusic->volume(), 0.25f * 0.6f);
  ASSERT_TRUE(b.h.click("RESUME"));
  EXPECT_FLOAT_EQ(battleMusic->heardVolume(), 0.25f * 0.6f);
}
