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

/// The pause menu's layout, reference pixels from the centre of the screen, which is the centre
/// of the field; the panels fit inside the field.
struct PauseMenuLayout {
  engine::Color shade{0, 0, 0, 150};  // dims the frozen field
  Vec2 panelSize{660.0f, 640.0f};
  float titleY = -250.0f;
  Vec2 titleSize{600.0f, 90.0f};
  int titleTextSize = 76, titleTextSizeOther = 64;
  float lineY = -175.0f;  // the wave, the kills and the score
  Vec2 lineSize{600.0f, 50.0f};
  int lineTextSize = 34, lineTextSizeOther = 28;
  float firstButtonY = -85.0f, buttonStep = 110.0f;  // RESUME, RESTART, OPTIONS, QUIT
  Vec2 buttonSize{440.0f, 92.0f};
  int buttonTextSize = 44, buttonTextSizeOther = 36;
  // The options panel: a caption over each slider, then BACK.
  float effectsY = -150.0f, effectsSliderY = -80.0f, musicY = 10.0f, musicSliderY = 80.0f, backY = 220.0f;
  Vec2 captionSize{560.0f, 60.0f};
  int captionTextSize = 40, captionTextSizeOther = 34;
  Vec2 sliderSize{520.0f, 64.0f};
};

constexpr PauseMenuLayout kLayout{};

engine::Object& holder(engine::World& world, engine::Object& parent, const char* name) {
  engine::Object& o = world.create(name, &parent);
  o.add<engine::UiRect>().fillParent();
  return o;
}

}  // namespace

battle::PauseMenu& addPauseMenu(engine::World& world, engine::Object& canvas, battle::LevelManager& battleController,
                                core::Functions& back) {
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
  engine::Object& panel = ui::panel(world, root, "PauseMenu", {}, l.panelSize);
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
  engine::Object& options = ui::panel(world, root, "PauseOptions", {}, l.panelSize);
  ui::textLabel(world, options, "OptionsTitle", text::kTextOptions, {0, l.titleY}, l.titleSize, l.titleTextSize,
                l.titleTextSizeOther, ui::kTitle);
  ui::textLabel(world, options, "SoundEffectsLabel", text::kTextSoundEffects, {0, l.effectsY}, l.captionSize,
                l.captionTextSize, l.captionTextSizeOther);
  auto& effects = ui::slider(world, options, "SoundEffectsSlider", {0, l.effectsSliderY}, l.sliderSize);
  ui::textLabel(world, options, "MusicLabel", text::kTextMusic, {0, l.musicY}, l.captionSize, l.captionTextSize,
                l.captionTextSizeOther);
  auto& music = ui::slider(world, options, "MusicSlider", {0, l.musicSliderY}, l.sliderSize);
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
  menu.question = question.panel;
  return menu;  // all shown: the menu hides them in its first frame, once their captions are set
}

}  // namespace scenes
