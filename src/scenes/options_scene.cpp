#include "scenes/options_scene.h"

#include "core/scene_numbers.h"
#include "engine/platform/sound_player.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
#include "online/display_name_field.h"
#include "scenes/common_objects.h"
#include "scenes/extra_text_widgets.h"
#include "scenes/game_fonts.h"
#include "scenes/screen_frame.h"
#include "scenes/ui_builder.h"
#include "settings/ui_audio_options.h"
#include "settings/ui_on_off_toggle.h"
#include "text/extra_texts.h"
#include "text/text_ids.h"
#include "text/text_library.h"
#include "text/ui_activ_language.h"
#include "text/ui_language_switch.h"

namespace scenes {

namespace {

/// Where one item of the options stands: its centre from the panel's centre and its size,
/// sideways and upright.
struct OptionSpot {
  engine::Vec2 at;
  engine::Vec2 size;
  engine::Vec2 uprightAt;
  engine::Vec2 uprightSize;
};

/// The options' layout, reference pixels from the panel's centre. Sideways two columns: audio
/// on the left (a label over each slider), vibration and the language on the right; upright one
/// column, audio, vibration, language; the name on the boards last, in a row of its own both ways.
struct OptionsLayout {
  engine::Vec2 panelSize{1300.0f, 740.0f};
  float panelY = -18.0f;
  engine::Vec2 uprightPanelSize{1040.0f, 1160.0f};
  OptionSpot audio{{-320, -297}, {560, 70}, {0, -518}, {1000, 70}};
  OptionSpot effectsLabel{{-320, -216}, {560, 60}, {0, -447}, {1000, 60}};
  OptionSpot effects{{-320, -108}, {560, 140}, {0, -339}, {900, 140}};
  OptionSpot musicLabel{{-320, 8}, {560, 60}, {0, -223}, {1000, 60}};
  OptionSpot music{{-320, 116}, {560, 140}, {0, -115}, {900, 140}};
  OptionSpot vibrationLabel{{320, -216}, {560, 60}, {0, 1}, {1000, 60}};
  OptionSpot vibrationOn{{183, -108}, {250, 140}, {-137, 109}, {250, 140}};
  OptionSpot vibrationOff{{457, -108}, {250, 140}, {137, 109}, {250, 140}};
  OptionSpot language{{320, 8}, {560, 70}, {0, 230}, {1000, 70}};
  OptionSpot previousLanguage{{90, 116}, {140, 140}, {-300, 351}, {140, 140}};
  OptionSpot languageName{{320, 116}, {260, 90}, {0, 351}, {400, 90}};
  OptionSpot nextLanguage{{550, 116}, {140, 140}, {300, 351}, {140, 140}};
  // The name on the boards: its caption under the audio, the field under the language; upright
  // side by side at the bottom.
  OptionSpot nameLabel{{-320, 280}, {560, 60}, {-265, 513}, {450, 60}};
  OptionSpot nameField{{320, 280}, {560, 140}, {255, 513}, {490, 140}};
  float sliderTrack = 0.25f;  // the track's thickness, of the slider's height
  int headingTextSize = 56, headingTextSizeOther = 48;
  int labelTextSize = 44, labelTextSizeOther = 36;
  int languageTextSize = 52, languageTextSizeOther = 44;
  int nameTextSize = 48;
  engine::Color nameFieldColor{30, 30, 40, 255}, nameFieldFocusedColor{45, 45, 70, 255};
  engine::Color active{255, 196, 57, 255};  // the chosen vibration setting
  engine::Color nonActive{160, 160, 180, 255};
};

constexpr OptionsLayout kLayout{};

// Puts `o` at its spot, both ways.
engine::Object& put(engine::Object& o, const OptionSpot& spot) {
  o.get<engine::UiRect>()->pinAt({0.5f, 0.5f}, spot.at, spot.size);
  return ui::upright(o, spot.uprightAt, spot.uprightSize);
}

}  // namespace

void buildOptionsScene(engine::World& world) {
  engine::Object& canvas = menuScreen(world, MenuMusic::None);  // the sliders play samples
  const OptionsLayout& l = kLayout;
  addTitle(world, canvas, text::kTextOptions);
  engine::Object& page =
      ui::upright(ui::panel(world, canvas, "MainPanel", {0, l.panelY}, l.panelSize), {}, l.uprightPanelSize);
  auto heading = [&](const char* name, int textIndex, const OptionSpot& spot) {
    put(ui::textLabel(world, page, name, textIndex, {}, spot.size, l.headingTextSize, l.headingTextSizeOther,
                      ui::kTitle)
            .object(),
        spot);
  };
  auto label = [&](const char* name, int textIndex, const OptionSpot& spot) {
    put(ui::textLabel(world, page, name, textIndex, {}, spot.size, l.labelTextSize, l.labelTextSizeOther).object(),
        spot);
  };
  auto slider = [&](const char* name, const OptionSpot& spot) -> engine::UiSlider& {
    engine::UiSlider& s = ui::slider(world, page, name, {}, spot.size);
    s.trackThickness = l.sliderTrack;
    put(s.object(), spot);
    return s;
  };

  // Audio: a slider per channel, each with the sample it plays while it moves.
  heading("AudioLabel", text::kTextAudio, l.audio);
  label("SoundEffectsLabel", text::kTextSoundEffects, l.effectsLabel);
  auto& effects = slider("SoundEffectsSlider", l.effects);
  label("MusicLabel", text::kTextMusic, l.musicLabel);
  auto& music = slider("MusicSlider", l.music);
  engine::Object& samples = world.create("Samples");
  auto& musicSample = world.create("MusicSample", &samples).add<engine::SoundPlayer>("sample.music");
  auto& effectSample = world.create("EffectSample", &samples).add<engine::SoundPlayer>("sample.sound");
  world.create("AudioOptions").add<settings::UI_AudioOptions>(&effects, &music, &musicSample, &effectSample);

  // Vibration: ON and OFF exclude each other.
  label("VibrationLabel", text::kTextVibration, l.vibrationLabel);
  auto& on = ui::textToggle(world, page, "VibrationOn", text::kTextOn, {}, l.vibrationOn.size);
  put(on.object(), l.vibrationOn);
  auto& off = ui::textToggle(world, page, "VibrationOff", text::kTextOff, {}, l.vibrationOff.size);
  put(off.object(), l.vibrationOff);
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
  heading("LanguageLabel", text::kTextLanguage, l.language);
  put(ui::symbolButton(world, page, "PreviousLanguage", "<", {}, l.previousLanguage.size,
                       [&switcher, library] {
                         switcher.PrevLevelPage();
                         if (library) library->SetLanguage();
                       })
          .object(),
      l.previousLanguage);
  put(ui::textLabel(world, page, "LanguageName", text::kTextLanguageName, {}, l.languageName.size, l.languageTextSize,
                    l.languageTextSizeOther)
          .object(),
      l.languageName);
  put(ui::symbolButton(world, page, "NextLanguage", ">", {}, l.nextLanguage.size,
                       [&switcher, library] {
                         switcher.NextLevelPage();
                         if (library) library->SetLanguage();
                       })
          .object(),
      l.nextLanguage);

  // The name the leaderboards show: a text field (typing, a phone's keyboard, or picking letters
  // with the d-pad), stored as it changes.
  put(ui::extraTextLabel(world, page, "DisplayNameLabel", text::kExtraTextDisplayName, {}, l.nameLabel.size,
                         l.labelTextSize, l.labelTextSizeOther)
          .object(),
      l.nameLabel);
  engine::Object& nameObject = ui::element(world, page, "DisplayNameField", {}, l.nameField.size);
  put(nameObject, l.nameField);
  auto& nameField = nameObject.add<engine::UiTextField>();
  nameField.look = {"", l.nameFieldColor};
  nameField.focusedLook = {"", l.nameFieldFocusedColor};
  nameField.fontSize = static_cast<float>(l.nameTextSize);
  nameField.textColor = ui::kText;
  world.create("DisplayNameOption").add<online::DisplayNameField>(&nameField, gameFonts().latin, gameFonts().japanese);

  addBackButton(world, canvas, core::Menu);
  world.create("LanguagePanel").add<text::UI_ActivLanguage>(nullptr, &page);
}

}  // namespace scenes
