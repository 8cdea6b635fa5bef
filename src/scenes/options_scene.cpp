#include "scenes/options_scene.h"

#include "core/back_on_escape.h"
#include "core/functions.h"
#include "engine/sound_player.h"
#include "engine/ui_button.h"
#include "engine/ui_label.h"
#include "engine/ui_slider.h"
#include "engine/ui_toggle.h"
#include "scenes/common_objects.h"
#include "scenes/ui_builder.h"
#include "settings/ui_audio_options.h"
#include "settings/ui_on_off_toggle.h"
#include "text/text_library.h"
#include "text/ui_activ_language.h"
#include "text/ui_language_switch.h"

namespace scenes {

namespace {

// Text indices.
constexpr int kOptionsTitle = 6, kAudio = 54, kSoundEffects = 55, kMusic = 56, kVibration = 69, kOn = 67,
              kOff = 68, kLanguage = 52, kLanguageName = 53, kBack = 9;

// Layout: two columns of settings on one panel.
constexpr float kTitleY = -420;
constexpr engine::Vec2 kPanelSize{1240, 720};
constexpr float kPanelY = 10;
constexpr float kLabelX = -300, kControlX = 260;
constexpr engine::Vec2 kLabelSize{560, 80};
constexpr engine::Vec2 kSliderSize{520, 64};
constexpr float kAudioY = -290, kEffectsY = -190, kMusicY = -90, kVibrationY = 20, kLanguageY = 150,
                kLanguageNameY = 250;
constexpr engine::Vec2 kToggleSize{230, 72};
constexpr engine::Vec2 kArrowSize{110, 96};
constexpr engine::Vec2 kBackSize{520, 104};
constexpr float kBackY = 440;
constexpr engine::Color kActive{255, 196, 57, 255};
constexpr engine::Color kNonActive{120, 120, 140, 255};

}  // namespace

void buildOptionsScene(engine::World& world) {
  engine::Object& canvas = menuScreen(world, MenuMusic::None);  // the sliders play samples
  auto& functions = world.create("Navigation").add<core::Functions>();

  ui::textLabel(world, canvas, "Title", kOptionsTitle, {0, kTitleY}, {1200, 130}, 96, 80, ui::kTitle);
  engine::Object& page = ui::panel(world, canvas, "MainPanel", {0, kPanelY}, kPanelSize);
  auto at = [](float x, float y) { return engine::Vec2{x, y - kPanelY}; };

  // Audio: a slider per channel, each with the sample it plays while it moves.
  ui::textLabel(world, page, "AudioLabel", kAudio, at(0, kAudioY), {1000, 80}, 56, 48, ui::kTitle);
  ui::textLabel(world, page, "SoundEffectsLabel", kSoundEffects, at(kLabelX, kEffectsY), kLabelSize, 44, 36);
  auto& effects = ui::slider(world, page, "SoundEffectsSlider", at(kControlX, kEffectsY), kSliderSize);
  ui::textLabel(world, page, "MusicLabel", kMusic, at(kLabelX, kMusicY), kLabelSize, 44, 36);
  auto& music = ui::slider(world, page, "MusicSlider", at(kControlX, kMusicY), kSliderSize);
  engine::Object& samples = world.create("Samples");
  auto& musicSample = world.create("MusicSample", &samples).add<engine::SoundPlayer>("sample.music");
  auto& effectSample = world.create("EffectSample", &samples).add<engine::SoundPlayer>("sample.sound");
  world.create("AudioOptions").add<settings::UI_AudioOptions>(&effects, &music, &musicSample, &effectSample);

  // Vibration: ON and OFF exclude each other.
  ui::textLabel(world, page, "VibrationLabel", kVibration, at(kLabelX, kVibrationY), kLabelSize, 44, 36);
  auto& on = ui::textToggle(world, page, "VibrationOn", kOn, at(kControlX - 130, kVibrationY), kToggleSize);
  auto& off = ui::textToggle(world, page, "VibrationOff", kOff, at(kControlX + 130, kVibrationY), kToggleSize);
  auto* onText = on.object().findChild("Label")->get<engine::UiLabel>();
  auto* offText = off.object().findChild("Label")->get<engine::UiLabel>();
  auto& vibration =
      world.create("VibrationOptions").add<settings::Ui_OnOff_Toggle>(&on, &off, onText, offText, kActive, kNonActive);
  on.onValueChanged.push_back([&off, &vibration](bool isOn) {
    if (isOn) off.setIsOnWithoutNotify(false);
    vibration.CheckUI();
  });
  off.onValueChanged.push_back([&on, &vibration](bool isOn) {
    if (isOn) on.setIsOnWithoutNotify(false);
    vibration.CheckUI();
  });

  // Language pages: the arrows step through the five languages, and the screen shows the new
  // one at once.
  auto& switcher = world.create("LanguagePages").add<text::Ui_LanguageSwitch>();
  auto* library = world.findComponent<text::TextLibrary>();
  ui::textLabel(world, page, "LanguageLabel", kLanguage, at(0, kLanguageY), {1000, 80}, 56, 48, ui::kTitle);
  ui::symbolButton(world, page, "PreviousLanguage", "<", at(-330, kLanguageNameY), kArrowSize, [&switcher, library] {
    switcher.PrevLevelPage();
    if (library) library->SetLanguage();
  });
  ui::textLabel(world, page, "LanguageName", kLanguageName, at(0, kLanguageNameY), {520, 90}, 52, 44);
  ui::symbolButton(world, page, "NextLanguage", ">", at(330, kLanguageNameY), kArrowSize, [&switcher, library] {
    switcher.NextLevelPage();
    if (library) library->SetLanguage();
  });

  auto& back = ui::textButton(world, canvas, "BackButton", kBack, {0, kBackY}, kBackSize, [&functions] {
    functions.LoadMenu();
  });
  world.create("EscapeKey").add<core::BackOnEscape>(&back);
  world.create("LanguagePanel").add<text::UI_ActivLanguage>(nullptr, &page);
}

}  // namespace scenes
