#include "scenes/options_scene.h"

#include "core/scene_numbers.h"
#include "engine/platform/sound_player.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_toggle.h"
#include "scenes/common_objects.h"
#include "scenes/screen_frame.h"
#include "scenes/ui_builder.h"
#include "settings/ui_audio_options.h"
#include "settings/ui_on_off_toggle.h"
#include "text/text_ids.h"
#include "text/text_library.h"
#include "text/ui_activ_language.h"
#include "text/ui_language_switch.h"

namespace scenes {

namespace {

/// The options' layout: two columns of settings on one panel, reference pixels from the screen
/// centre (rows) or the panel's (columns).
struct OptionsLayout {
  engine::Vec2 panelSize{1240.0f, 720.0f};
  float panelY = 10.0f;
  float labelX = -300.0f;   // centre of the left column, the settings' names
  float controlX = 260.0f;  // centre of the right column, the controls
  engine::Vec2 labelSize{560.0f, 80.0f};
  engine::Vec2 headingSize{1000.0f, 80.0f};  // "AUDIO" and "LANGUAGE" across the panel
  engine::Vec2 sliderSize{520.0f, 64.0f};
  float audioY = -290.0f, effectsY = -190.0f, musicY = -90.0f, vibrationY = 20.0f, languageY = 150.0f,
        languageNameY = 250.0f;  // the rows' centres
  engine::Vec2 toggleSize{230.0f, 72.0f};
  float toggleSpread = 130.0f;  // ON left and OFF right of the control column's centre
  engine::Vec2 arrowSize{110.0f, 96.0f};
  float arrowX = 330.0f;  // the language arrows either side of the name
  engine::Vec2 languageNameSize{520.0f, 90.0f};
  int headingTextSize = 56, headingTextSizeOther = 48;
  int labelTextSize = 44, labelTextSizeOther = 36;
  int languageTextSize = 52, languageTextSizeOther = 44;
  engine::Color active{255, 196, 57, 255};  // the chosen vibration setting
  engine::Color nonActive{160, 160, 180, 255};
};

constexpr OptionsLayout kLayout{};

}  // namespace

void buildOptionsScene(engine::World& world) {
  engine::Object& canvas = menuScreen(world, MenuMusic::None);  // the sliders play samples
  const OptionsLayout& l = kLayout;
  addTitle(world, canvas, text::kTextOptions);
  engine::Object& page = ui::panel(world, canvas, "MainPanel", {0, l.panelY}, l.panelSize);
  auto at = [&l](float x, float y) { return engine::Vec2{x, y - l.panelY}; };

  // Audio: a slider per channel, each with the sample it plays while it moves.
  ui::textLabel(world, page, "AudioLabel", text::kTextAudio, at(0, l.audioY), l.headingSize, l.headingTextSize,
                l.headingTextSizeOther, ui::kTitle);
  ui::textLabel(world, page, "SoundEffectsLabel", text::kTextSoundEffects, at(l.labelX, l.effectsY), l.labelSize,
                l.labelTextSize, l.labelTextSizeOther);
  auto& effects = ui::slider(world, page, "SoundEffectsSlider", at(l.controlX, l.effectsY), l.sliderSize);
  ui::textLabel(world, page, "MusicLabel", text::kTextMusic, at(l.labelX, l.musicY), l.labelSize, l.labelTextSize,
                l.labelTextSizeOther);
  auto& music = ui::slider(world, page, "MusicSlider", at(l.controlX, l.musicY), l.sliderSize);
  engine::Object& samples = world.create("Samples");
  auto& musicSample = world.create("MusicSample", &samples).add<engine::SoundPlayer>("sample.music");
  auto& effectSample = world.create("EffectSample", &samples).add<engine::SoundPlayer>("sample.sound");
  world.create("AudioOptions").add<settings::UI_AudioOptions>(&effects, &music, &musicSample, &effectSample);

  // Vibration: ON and OFF exclude each other.
  ui::textLabel(world, page, "VibrationLabel", text::kTextVibration, at(l.labelX, l.vibrationY), l.labelSize,
                l.labelTextSize, l.labelTextSizeOther);
  auto& on = ui::textToggle(world, page, "VibrationOn", text::kTextOn, at(l.controlX - l.toggleSpread, l.vibrationY),
                            l.toggleSize);
  auto& off = ui::textToggle(world, page, "VibrationOff", text::kTextOff, at(l.controlX + l.toggleSpread, l.vibrationY),
                             l.toggleSize);
  auto* onText = on.object().findChild("Label")->get<engine::UiLabel>();
  auto* offText = off.object().findChild("Label")->get<engine::UiLabel>();
  auto& vibration = world.create("VibrationOptions")
                        .add<settings::Ui_OnOff_Toggle>(&on, &off, onText, offText, l.active, l.nonActive);
  on.onValueChanged.emplace_back([&off, &vibration](bool isOn) {
    if (isOn) off.setIsOnWithoutNotify(false);
    vibration.CheckUI();
  });
  off.onValueChanged.emplace_back([&on, &vibration](bool isOn) {
    if (isOn) on.setIsOnWithoutNotify(false);
    vibration.CheckUI();
  });

  // Language pages: the arrows step through the five languages, and the screen shows the new
  // one at once.
  auto& switcher = world.create("LanguagePages").add<text::Ui_LanguageSwitch>();
  auto* library = world.findComponent<text::TextLibrary>();
  ui::textLabel(world, page, "LanguageLabel", text::kTextLanguage, at(0, l.languageY), l.headingSize, l.headingTextSize,
                l.headingTextSizeOther, ui::kTitle);
  ui::symbolButton(world, page, "PreviousLanguage", "<", at(-l.arrowX, l.languageNameY), l.arrowSize,
                   [&switcher, library] {
                     switcher.PrevLevelPage();
                     if (library) library->SetLanguage();
                   });
  ui::textLabel(world, page, "LanguageName", text::kTextLanguageName, at(0, l.languageNameY), l.languageNameSize,
                l.languageTextSize, l.languageTextSizeOther);
  ui::symbolButton(world, page, "NextLanguage", ">", at(l.arrowX, l.languageNameY), l.arrowSize, [&switcher, library] {
    switcher.NextLevelPage();
    if (library) library->SetLanguage();
  });

  addBackButton(world, canvas, core::Menu);
  world.create("LanguagePanel").add<text::UI_ActivLanguage>(nullptr, &page);
}

}  // namespace scenes
