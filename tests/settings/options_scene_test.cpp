// The options screen: volumes with their samples, vibration, language pages, the labels' sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/scene_numbers.h"
#include "engine/platform/sound_player.h"
#include "engine/scripts/ui_dump.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
#include "harness/harness.h"
#include "scenes/game_assets.h"
#include "settings/ui_audio_options.h"
#include "text/load_language_text.h"
#include "text/load_text.h"
#include "text/text_library.h"

using testing_support::Harness;

namespace {

// The game's sounds are registered before the scene loads, and one frame runs before a test
// touches anything. Both accessors look their object up anew on each call and dereference it, so
// they work only while the Options scene is loaded.
struct Options {
  Harness h;
  Options() {
    scenes::registerGameSounds(h.engine());
    h.load(core::Options);
    h.step();
  }
  settings::UI_AudioOptions& audio() { return *h.find<settings::UI_AudioOptions>(); }
  engine::SoundPlayer& sample(const char* name) { return *h.object(name)->get<engine::SoundPlayer>(); }
};

}  // namespace

TEST(OptionsScene, OpeningWithTheStoredVolumesPlaysNoSample) {
  Options o;
  // Five more frames give a late start the chance to show. Setting the sliders from the stored
  // volumes while the scene opens must not count as the player moving them.
  o.h.step(5);
  EXPECT_FALSE(o.sample("EffectSample").isPlaying());
  EXPECT_FALSE(o.sample("MusicSample").isPlaying());
  EXPECT_EQ(o.audio().SoundEffectsSlider->value(), 1.0f);
}

TEST(OptionsScene, MovingTheEffectsSliderStoresTheVolumeAndPlaysTheSampleOnce) {
  Options o;
  auto& effects = *o.audio().SoundEffectsSlider;
  // The change is followed by a frame before anything is checked. The values 0.5 and 0.25 are
  // exact in binary, so the stored floats can be compared with EXPECT_EQ.
  effects.setValue(0.5f);
  o.h.step();
  EXPECT_EQ(o.h.store().getFloat("SoundEffects"), 0.5f);
  EXPECT_EQ(core::GameManager::SoundEffects, 0.5f);
  auto& sample = o.sample("EffectSample");
  ASSERT_TRUE(sample.isPlaying());
  EXPECT_EQ(sample.volume(), 0.5f);
  effects.setValue(0.25f);  // moves on while the sample plays: it is not restarted
  o.h.step();
  EXPECT_TRUE(sample.isPlaying());
  EXPECT_EQ(o.h.store().getFloat("SoundEffects"), 0.25f);
  // The value is read from the store again after the restart, so it must have been kept outside
  // the running scene.
  o.h.restart();
  EXPECT_EQ(o.h.store().getFloat("SoundEffects"), 0.25f) << "the setting survives a restart";
}

TEST(OptionsScene, TheMusicSampleIsCutOffEightHundredThirtyFramesAfterItStarted) {
  Options o;
  auto& music = *o.audio().MusicSlider;
  auto& sample = o.sample("MusicSample");
  sample.setLoop(true);  // a sample longer than the cut, whatever the clip's length
  music.setValue(0.9f);
  o.h.step();
  ASSERT_TRUE(sample.isPlaying());
  // The music sample plays at 0.6 of the slider, here 0.9 * 0.6 = 0.54. The product is rounded,
  // hence the float comparison.
  EXPECT_FLOAT_EQ(sample.volume(), 0.9f * 0.6f);
  // The frame that started the sample counts as the first, so the loop runs one frame fewer than
  // the constant and the sample must be silent right after it.
  for (int frame = 1; frame < settings::UI_AudioOptions::kMusicSampleFrames; ++frame) {
    // Odd frames set 0.8 and even ones 0.9. As the slider starts at 0.9, each pass is a real
    // change, which shows that further movement does not begin the count again.
    music.setValue(frame % 2 ? 0.8f : 0.9f);  // the slider keeps moving
    o.h.step();
  }
  EXPECT_FALSE(sample.isPlaying());
  music.setValue(0.3f);
  o.h.step();
  EXPECT_TRUE(sample.isPlaying()) << "the next change starts it again";
}

TEST(OptionsScene, VibrationTogglesExcludeEachOtherAndStoreTheChoice) {
  Options o;
  const std::string dump = engine::formatUiDump(o.h.world());
  // The two 1 columns are not the toggle's state: VibrationOn still has them below after it went
  // off. The state is the digit before the caption, as in "0 ON".
  EXPECT_NE(dump.find("\ttoggle\t1\t1\t"), std::string::npos);
  ASSERT_TRUE(o.h.click("OFF"));
  // No frame is stepped here after the click, so the store and the game manager must both hold the
  // choice by the time click() returns.
  EXPECT_EQ(o.h.store().getInt("VibrateOption"), 0);
  EXPECT_EQ(core::GameManager::VibrateOption, 0);
  auto on = engine::findControlByCaption(o.h.world(), "ON");
  ASSERT_TRUE(on);
  EXPECT_NE(engine::formatUiDump(o.h.world()).find("VibrationOn\ttoggle\t1\t1"), std::string::npos);
  EXPECT_NE(engine::formatUiDump(o.h.world()).find("\t0 ON\n"), std::string::npos) << "ON went off";
  ASSERT_TRUE(o.h.click("ON"));
  EXPECT_EQ(o.h.store().getInt("VibrateOption"), 1);
}

TEST(OptionsScene, ExactlyOneVibrationToggleIsOnWhateverIsClicked) {
  struct Case {
    int stored;
    std::vector<std::string> clicks;
    int expected;
  };
  // Each row gives the stored value, the captions clicked in turn and the value expected at the
  // end. In the fifth row the setting goes 0, 1, 1, 0, 0: the second click on the same caption
  // must neither switch it off nor leave both toggles off.
  const Case cases[] = {
      {1, {"ON"}, 1},  // the chosen one clicked again
      {1, {"ON", "ON", "ON"}, 1},
      {0, {"OFF"}, 0},
      {1, {"OFF", "OFF"}, 0},
      {0, {"ON", "ON", "OFF", "OFF"}, 0},
      {1, {"OFF", "ON"}, 1},
      {7, {"OFF"}, 7},  // a value the game never stores shows OFF and is kept until a choice
      {-1, {"ON"}, 1},
  };
  for (const Case& c : cases) {
    Options o;
    o.h.store().setInt("VibrateOption", c.stored);
    // The fixture has already opened the screen with the earlier setting, so the scene is loaded
    // again to make it read the value just stored.
    o.h.load(core::Options);
    o.h.step();
    std::string trail = std::to_string(c.stored);
    // Two unequal booleans mean that exactly one toggle is on, which rules out both being on as
    // well as both being off.
    EXPECT_NE(o.h.object("VibrationOn")->get<engine::UiToggle>()->isOn(),
              o.h.object("VibrationOff")->get<engine::UiToggle>()->isOn())
        << trail << ": one is on when the screen opens";
    for (const std::string& caption : c.clicks) {
      trail += " " + caption;
      ASSERT_TRUE(o.h.click(caption)) << trail;
      auto* on = o.h.object("VibrationOn")->get<engine::UiToggle>();
      auto* off = o.h.object("VibrationOff")->get<engine::UiToggle>();
      EXPECT_NE(on->isOn(), off->isOn()) << trail;
      // The comparison is with 1 and not with "not 0", so a stored 7 agrees with the on toggle
      // being off.
      EXPECT_EQ(on->isOn(), o.h.store().getInt("VibrateOption") == 1) << trail << ": the on toggle is the setting";
    }
    EXPECT_EQ(o.h.store().getInt("VibrateOption"), c.expected) << trail;
    EXPECT_EQ(core::GameManager::VibrateOption, c.expected) << trail;
  }
}

TEST(OptionsScene, LanguagePagesChangeEveryLabelAtOnce) {
  Options o;
  // The page is a static that outlives a test, so it is put back to 0. Two steps forward then land
  // on page 2, German, and one step back on page 1, English.
  text::TextLibrary::lang = 0;
  ASSERT_TRUE(o.h.click("#NextLanguage"));
  ASSERT_TRUE(o.h.click("#NextLanguage"));
  EXPECT_EQ(o.h.store().getString("LoadLanguage"), "DE");
  // The code is stored by the click, but the captions are looked for only after another frame,
  // when the labels have taken the new table.
  o.h.step();
  EXPECT_TRUE(engine::findControlByCaption(o.h.world(), "ZURÜCK")) << engine::formatUiDump(o.h.world());
  ASSERT_TRUE(o.h.click("#PreviousLanguage"));
  EXPECT_EQ(o.h.store().getString("LoadLanguage"), "EN");
}

TEST(LocalisedLabels, JapaneseTakesTheLatinSizeOnlyOnTableLabels) {
  Harness h(false);
  h.store().setString("LoadLanguage", "JA");
  auto& a = h.world().create("a");
  a.add<engine::UiLabel>();
  // The arguments are the text index, then the size for EN and DE, then the size for the other
  // codes. Load_Text below takes the two sizes without an index, so under JA the same pair gives
  // 50 here and 30 there.
  a.add<text::LoadLanguge_Text>(53, 50, 30);
  auto& b = h.world().create("b");
  b.add<engine::UiLabel>();
  b.add<text::Load_Text>(50, 30);
  h.step();
  EXPECT_EQ(a.get<engine::UiLabel>()->fontSize, 50);
  EXPECT_EQ(b.get<engine::UiLabel>()->fontSize, 30);
  h.store().setString("LoadLanguage", "RU");
  h.step();
  EXPECT_EQ(a.get<engine::UiLabel>()->fontSize, 30) << "the size follows the stored code within a frame";
}

// The name on the boards: typed with the mouse and the keyboard; what a name may not hold is
// stripped as it is typed, the name is kept trimmed, and a blank field forgets it.
TEST(OptionsScene, TheDisplayNameIsTypedTrimmedStrippedAndStored) {
  struct Case {
    const char* what;
    const char* typed;
    const char* stored;  // nullptr: no key
    const char* shown;   // once typing ends
  };
  // U+202E (right-to-left override), U+200F (right-to-left mark), U+2066 (an isolate), a tab,
  // U+2028 (line separator), U+0085 (a C1 control).
  const Case cases[] = {
      {"typed and trimmed", "  Ada Lovelace  ", "Ada Lovelace", "Ada Lovelace"},
      {"direction and control characters are stripped", "Ev\u202Eil\u200F\u2066\tOne\u2028\u0085", "EvilOne",
       "EvilOne"},
      {"sixteen characters at most", "ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
      {"Cyrillic and Japanese", "Жук 東京", "Жук 東京", "Жук 東京"},
      {"blank forgets the name", "   ", nullptr, "PLAYER"},
  };
  for (const Case& c : cases) {
    Options o;
    auto press = [&o](const char* key) {
      o.h.engine().input().keyDown(key);
      o.h.step();
      o.h.engine().input().keyUp(key);
      o.h.step();
    };
    o.h.store().setString("PlayerDisplayName", "Old");
    o.h.load(core::Options);
    o.h.step();
    auto* field = o.h.object("DisplayNameField")->get<engine::UiTextField>();
    EXPECT_EQ(field->text(), "Old") << c.what;
    ASSERT_TRUE(o.h.click("#DisplayNameField")) << c.what;
    ASSERT_TRUE(field->focused()) << c.what;
    for (int i = 0; i < 3; ++i) press("right");
    for (int i = 0; i < 3; ++i) press("backspace");
    ASSERT_EQ(field->text(), "") << c.what;
    o.h.engine().input().textInput(c.typed);
    o.h.step();
    press("return");
    EXPECT_FALSE(field->focused()) << c.what;
    if (c.stored)
      EXPECT_EQ(o.h.store().getString("PlayerDisplayName"), c.stored) << c.what;
    else
      EXPECT_FALSE(o.h.store().hasKey("PlayerDisplayName")) << c.what;
    EXPECT_EQ(field->text(), c.shown) << c.what;
  }
}

// Keys alone reach the field and start typing in it; a controller, which has no letters, picks
// them with the d-pad: left and right move, up and down step the letter.
TEST(OptionsScene, KeysAndAControllerChangeTheDisplayName) {
  Options o;
  auto press = [&o](const char* key) {
    o.h.engine().input().keyDown(key);
    o.h.step();
    o.h.engine().input().keyUp(key);
    o.h.step();
  };
  auto* field = o.h.object("DisplayNameField")->get<engine::UiTextField>();
  auto* navigator = o.h.find<engine::FocusNavigator>();
  for (int i = 0; i < 20 && navigator->focused() != field; ++i) press("tab");
  ASSERT_EQ(navigator->focused(), field);
  press("space");  // a controller's A
  ASSERT_TRUE(field->focused());
  for (int i = 0; i < 6; ++i) press("left");
  press("up");  // P to Q
  press("right");
  press("down");  // L to K
  for (int i = 0; i < 5; ++i) press("right");
  press("up");      // a new letter at the end: A
  press("return");  // a controller's X
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(o.h.store().getString("PlayerDisplayName"), "QKAYERA");
  EXPECT_EQ(field->text(), "QKAYERA");
}
