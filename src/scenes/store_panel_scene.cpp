/*
 * Lays out one screen with four editable values and hands its widgets to a panel::GUIView. All
 * measures come from one constexpr StorePanelLayout, whose rows share a column of names on the
 * left and a column of controls on the right. The builder makes the event system and canvas first,
 * then the background, the panel and the rows, and creates the GUIView last, because it takes
 * pointers to the finished widgets. Apart from quitting on Close, no behaviour is attached to the
 * widgets here.
 */
#include "scenes/store_panel_scene.h"

#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
#include "engine/world/scenes.h"
#include "engine/world/world.h"
#include "panel/gui_view.h"
#include "scenes/game_fonts.h"
#include "scenes/ui_builder.h"

namespace scenes {

/// Where everything of the panel screen sits, in reference pixels of the 1920 x 1080 canvas
/// (positions are centres, from the centre of the screen). The canvas keeps the height, so the
/// narrowest screen, 4:3, is 1440 wide: the panel stays inside that.
struct StorePanelLayout {
  // 1240 of the 1440 units on a 4:3 screen leaves 100 free on each side.
  engine::Vec2 panelSize{1240, 900};
  float titleY = -370;
  engine::Vec2 titleSize{1100, 90};
  float titleFont = 64;
  float noteY = -275;
  engine::Vec2 noteSize{1120, 90};
  float noteFont = 32;

  // With a width of 460 the names run from -560 to -100, ending 40 short of the controls' column.
  float nameColumnX = -330;  // the names of the four values
  engine::Vec2 nameSize{460, 80};
  float textFont = 40;
  float controlLeft = -60;  // where the controls' column begins
  // The controls end at -60 + 620 = 560, mirroring the names' left edge at -560, so both columns
  // stay 60 inside the panel's edges at -620 and 620.
  float controlWidth = 620;

  float progressY = -150;
  // Slider and figure share the control column: 480 + 130 = 610 of its 620 units, which leaves a
  // gap of 10 between them. Widening either one means narrowing the other.
  float sliderWidth = 480, sliderHeight = 64;
  float progressValueWidth = 130;  // the per-cent figure right of the slider
  float soundMutedY = -30;
  engine::Vec2 toggleSize{112, 64};  // the switch picture at 4 reference pixels per pixel
  float highscoreY = 90;
  engine::Vec2 stepButtonSize{100, 80};  // lower and raise
  float highscoreFont = 44;
  std::int32_t highscoreStep = 100;  // points per press
  float playerNameY = 210;
  float fieldHeight = 84;
  float closeY = 355;
  engine::Vec2 closeSize{360, 90};

  engine::Color background{14, 14, 20, 255};
  engine::Color field{24, 26, 36, 255}, fieldFocused{40, 44, 72, 255};
};

namespace {

constexpr StorePanelLayout kLayout;

// The font and size are set once on the label itself, with no text component as in ui::fixedLabel,
// so the panel's wording stays in the Latin font.
engine::UiLabel& label(engine::World& world, engine::Object& parent, const std::string& name, const std::string& text,
                       engine::Vec2 centre, engine::Vec2 size, float fontSize, engine::Color color = ui::kText) {
  engine::Object& o = ui::element(world, parent, name, centre, size);
  auto& l = o.add<engine::UiLabel>();
  l.text = text;
  l.font = gameFonts().latin;
  l.fontSize = fontSize;
  l.color = color;
  return l;
}

// Unlike the buttons of ui_builder this one gets no click sound and no handler; callers add to
// onClick themselves. The caption is a child that fills the button with an inset of 8.
engine::UiButton& button(engine::World& world, engine::Object& parent, const std::string& name,
                         const std::string& caption, engine::Vec2 centre, engine::Vec2 size) {
  engine::Object& o = ui::element(world, parent, name, centre, size);
  auto& b = o.add<engine::UiButton>();
  engine::Object& c = world.create("Label", &o);
  c.add<engine::UiRect>().fillParent(8);
  auto& l = c.add<engine::UiLabel>();
  l.text = caption;
  l.font = gameFonts().latin;
  l.fontSize = kLayout.textFont;
  l.color = ui::kText;
  return b;
}

}  // namespace

void registerStorePanelScene(engine::Scenes& scenes) {
  scenes.add(kStorePanelScene, "StorePanel", buildStorePanelScene);
}

void buildStorePanelScene(engine::World& world) {
  const StorePanelLayout& L = kLayout;
  ui::eventSystem(world);
  engine::Object& canvas = ui::canvas(world);
  // One layout for every shape: upright it shrinks to fit across rather than change places.
  canvas.get<engine::CanvasScaler>()->uprightResolution = {};
  engine::Object& background = world.create("Background", &canvas);
  background.add<engine::UiRect>().fillParent();
  auto& fill = background.add<engine::UiImage>();
  fill.look = {"", L.background};
  // The backdrop covers the whole canvas, so it is kept from being a target for the pointer.
  fill.raycastTarget = false;

  engine::Object& page = ui::panel(world, canvas, "StorePanel", {0, 0}, L.panelSize);
  label(world, page, "Title", "Store panel", {0, L.titleY}, L.titleSize, L.titleFont, ui::kTitle);
  auto& note = label(world, page, "Note",
                     "These four values are kept in the game's store: each change is saved the moment you make "
                     "it and is still here after a restart.",
                     {0, L.noteY}, L.noteSize, L.noteFont, ui::kDim);
  note.wrap = true;

  // -60 + 310 = 250, the middle of the control column, shared by the highscore figure and the name
  // field.
  const float controlCentre = L.controlLeft + L.controlWidth / 2;
  auto name = [&](const std::string& object, const std::string& text, float y) {
    label(world, page, object, text, {L.nameColumnX, y}, L.nameSize, L.textFont).hAlign = engine::HAlign::Left;
  };

  name("ProgressLabel", "Progress", L.progressY);
  auto& progress = world.create("Progress", &page);
  // Rects are pinned by their centre, so half the width is added to put the left edge on the
  // column: the centre is 180 and the slider runs from -60 to 420.
  progress.add<engine::UiRect>().pinAt({0.5f, 0.5f}, {L.controlLeft + L.sliderWidth / 2, L.progressY},
                                       {L.sliderWidth, L.sliderHeight});
  auto& slider = progress.add<engine::UiSlider>();
  // Aligned to the column's right edge: the centre is 560 - 65 = 495, so the figure runs from 430
  // to 560.
  const float valueX = L.controlLeft + L.controlWidth - L.progressValueWidth / 2;
  auto& progressValue =
      label(world, page, "ProgressValue", "", {valueX, L.progressY}, {L.progressValueWidth, L.nameSize.y}, L.textFont);
  progressValue.hAlign = engine::HAlign::Right;

  name("IsSoundMutedLabel", "Sound muted", L.soundMutedY);
  auto& muted = world.create("IsSoundMuted", &page);
  muted.add<engine::UiRect>().pinAt({0.5f, 0.5f}, {L.controlLeft + L.toggleSize.x / 2, L.soundMutedY}, L.toggleSize);
  auto& toggle = muted.add<engine::UiToggle>();

  name("HighscoreLabel", "Highscore", L.highscoreY);
  // The two step buttons sit at the ends of the column, from -60 to 40 and from 460 to 560.
  auto& down = button(world, page, "HighscoreDown", "-", {L.controlLeft + L.stepButtonSize.x / 2, L.highscoreY},
                      L.stepButtonSize);
  auto& up = button(world, page, "HighscoreUp", "+",
                    {L.controlLeft + L.controlWidth - L.stepButtonSize.x / 2, L.highscoreY}, L.stepButtonSize);
  // What the buttons leave over, less 20 on each side: 620 - 200 - 40 = 380, so the figure runs
  // from 60 to 440. A larger step button narrows it automatically.
  auto& highscore = label(world, page, "Highscore", "", {controlCentre, L.highscoreY},
                          {L.controlWidth - 2 * L.stepButtonSize.x - 40, L.nameSize.y}, L.highscoreFont);

  name("PlayerNameLabel", "Player name", L.playerNameY);
  engine::Object& fieldObject =
      ui::element(world, page, "PlayerName", {controlCentre, L.playerNameY}, {L.controlWidth, L.fieldHeight});
  auto& field = fieldObject.add<engine::UiTextField>();
  field.look = {"", L.field};
  field.focusedLook = {"", L.fieldFocused};
  field.fontSize = L.textFont;
  field.textColor = ui::kText;

  auto& close = button(world, page, "Close", "Close", {0, L.closeY}, L.closeSize);
  // The handler keeps a reference to the world that owns the button, so it must not be copied to
  // anything that outlives that world.
  close.onClick.emplace_back([&world] { world.engine().requestQuit(); });

  // The controls are plain pointers into this world's objects; a widget added to the panel also
  // has to be entered here for the GUIView to reach it.
  panel::GUIViewControls controls;
  controls.progress = &slider;
  controls.progressValue = &progressValue;
  controls.soundMuted = &toggle;
  controls.highscoreValue = &highscore;
  controls.highscoreUp = &up;
  controls.highscoreDown = &down;
  controls.playerName = &field;
  controls.close = &close;
  const GameFonts& fonts = gameFonts();
  world.create("GUIView").add<panel::GUIView>(controls, panel::GUIViewFonts{fonts.latin, fonts.japanese},
                                              L.highscoreStep);
}

}  // namespace scenes
