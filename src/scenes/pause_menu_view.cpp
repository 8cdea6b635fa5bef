#include "scenes/pause_menu_view.h"

#include "battle/level_manager.h"
#include "battle/pause_menu.h"
#include "core/functions.h"
#include "engine/platform/sound_player.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "scenes/extra_text_widgets.h"
#include "scenes/question_panel.h"
#include "scenes/ui_builder.h"
#include "settings/ui_audio_options.h"
#include "text/extra_texts.h"
#include "text/text_ids.h"

namespace scenes {

namespace {

using engine::Vec2;

/// The pause menu's layout, reference pixels from the centre of the field; the panels fit inside
/// the field region of the battle screen (900 x 940), and every control is a finger's size (140
/// reference pixels each way, 24 apart).
struct PauseMenuLayout {
  engine::Color shade{0, 0, 0, 150};  // dims the frozen field
  Vec2 panelSize{660.0f, 860.0f};
  float titleY = -365.0f;
  Vec2 titleSize{600.0f, 90.0f};
  int titleTextSize = 76, titleTextSizeOther = 64;
  float lineY = -287.0f;  // the wave, the kills and the score
  Vec2 lineSize{600.0f, 50.0f};
  int lineTextSize = 34, lineTextSizeOther = 28;
  float firstButtonY = -168.0f, buttonStep = 164.0f;  // RESUME, RESTART, OPTIONS, QUIT
  Vec2 buttonSize{440.0f, 140.0f};
  int buttonTextSize = 44, buttonTextSizeOther = 36;
  // The options panel: a caption over each slider, then BACK.
  float effectsY = -287.0f, effectsSliderY = -179.0f, musicY = -63.0f, musicSliderY = 45.0f, backY = 209.0f;
  Vec2 captionSize{560.0f, 60.0f};
  int captionTextSize = 40, captionTextSizeOther = 34;
  Vec2 sliderSize{520.0f, 140.0f};
  float sliderTrack = 0.25f;  // the track's thickness, of the slider's height
};

constexpr PauseMenuLayout kLayout{};

engine::Object& holder(engine::World& world, engine::Object& parent, const char* name) {
  engine::Object& o = world.create(name, &parent);
  o.add<engine::UiRect>().fillParent();
  return o;
}

}  // namespace

battle::PauseMenu& addPauseMenu(engine::World& world, engine::Object& canvas, engine::Object* field,
                                battle::LevelManager& battleController, core::Functions& back) {
  const PauseMenuLayout& l = kLayout;
  engine::Object& root = holder(world, canvas, "Pause");
  auto& menu = root.add<battle::PauseMenu>();
  menu.restart = [&battleController] { battleController.RestartLevel(); };
  menu.leave = [&back] { back.LoadLevelsINT(); };

  engine::Object& shade = holder(world, root, "PauseShade");
  auto& image = shade.add<engine::UiImage>();
  image.look = {"", l.shade};
  image.raycastTarget = false;  // the pause switch stays pressable through it
  menu.shade = &shade;

  // The menu.
  auto overField = [field](engine::Object& o, Vec2 size) -> engine::Object& {
    o.get<engine::UiRect>()->pinIn(field, {0.5f, 0.5f}, {}, size);
    return o;
  };
  engine::Object& panel = overField(ui::panel(world, root, "PauseMenu", {}, l.panelSize), l.panelSize);
  ui::extraTextLabel(world, panel, "PausedTitle", text::kExtraTextPaused, {0, l.titleY}, l.titleSize, l.titleTextSize,
                     l.titleTextSizeOther, ui::kTitle);
  menu.line =
      &ui::fixedLabel(world, panel, "PauseLine", "", {0, l.lineY}, l.lineSize, l.lineTextSize, l.lineTextSizeOther);
  auto row = [&l](int i) { return Vec2{0, l.firstButtonY + l.buttonStep * static_cast<float>(i)}; };
  ui::extraTextButton(
      world, panel, "ResumeButton", text::kExtraTextResume, row(0), l.buttonSize, [&menu] { menu.Resume(); },
      l.buttonTextSize, l.buttonTextSizeOther);
  ui::textButton(
      world, panel, "PauseRestartButton", text::kTextRestart, row(1), l.buttonSize, [&menu] { menu.Restart(); },
      l.buttonTextSize, l.buttonTextSizeOther);
  ui::textButton(
      world, panel, "PauseOptionsButton", text::kTextOptions, row(2), l.buttonSize, [&menu] { menu.OpenOptions(); },
      l.buttonTextSize, l.buttonTextSizeOther);
  ui::extraTextButton(
      world, panel, "QuitButton", text::kExtraTextQuit, row(3), l.buttonSize, [&menu] { menu.AskToLeave(); },
      l.buttonTextSize, l.buttonTextSizeOther);
  menu.menu = &panel;

  // The options: the two volume sliders, each with the sample it plays, heard through the
  // paused game's silence.
  engine::Object& options = overField(ui::panel(world, root, "PauseOptions", {}, l.panelSize), l.panelSize);
  ui::textLabel(world, options, "OptionsTitle", text::kTextOptions, {0, l.titleY}, l.titleSize, l.titleTextSize,
                l.titleTextSizeOther, ui::kTitle);
  ui::textLabel(world, options, "SoundEffectsLabel", text::kTextSoundEffects, {0, l.effectsY}, l.captionSize,
                l.captionTextSize, l.captionTextSizeOther);
  auto& effects = ui::slider(world, options, "SoundEffectsSlider", {0, l.effectsSliderY}, l.sliderSize);
  effects.trackThickness = l.sliderTrack;
  ui::textLabel(world, options, "MusicLabel", text::kTextMusic, {0, l.musicY}, l.captionSize, l.captionTextSize,
                l.captionTextSizeOther);
  auto& music = ui::slider(world, options, "MusicSlider", {0, l.musicSliderY}, l.sliderSize);
  music.trackThickness = l.sliderTrack;
  ui::textButton(
      world, options, "OptionsBackButton", text::kTextBack, {0, l.backY}, l.buttonSize,
      [&menu] { menu.CloseOptions(); }, l.buttonTextSize, l.buttonTextSizeOther);
  engine::Object& samples = world.create("Samples", &options);
  auto& musicSample = world.create("MusicSample", &samples).add<engine::SoundPlayer>("sample.music");
  auto& effectSample = world.create("EffectSample", &samples).add<engine::SoundPlayer>("sample.sound");
  musicSample.setPassesListener(true);
  effectSample.setPassesListener(true);
  menu.audioOptions = &options.add<settings::UI_AudioOptions>(&effects, &music, &musicSample, &effectSample);
  menu.options = &options;

  // The question before leaving.
  const QuestionPanel question = addQuestion(
      world, root, "LeaveQuestion", {}, text::kTextReallyLeave, [&menu] { menu.No(); }, [&menu] { menu.Yes(); });
  overField(*question.panel, kQuestion.size);
  menu.question = question.panel;
  return menu;  // all shown: the menu hides them in its first frame, once their captions are set
}

}  // namespace scenes
