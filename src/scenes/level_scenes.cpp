/*
 * Builds the random, numbered and custom battle fields, the custom slot screen and the level
 * editor; levelSceneBuilder hands out the builder for a scene number. A builder fills the world it
 * is given and joins the parts with callbacks that hold references to components and with views
 * that point at component fields, so those components must live as long as the buttons and views.
 * The battles share addBattleField and addBattleBack and differ in the BoardBuilder component
 * added between the two calls.
 */
#include "scenes/level_scenes.h"

#include <string>

#include "core/back_on_escape.h"
#include "core/functions.h"
#include "core/reset_audio_and_game_speed.h"
#include "engine/camera.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_image.h"
#include "engine/ui_label.h"
#include "engine/ui_rect.h"
#include "engine/ui_toggle.h"
#include "core/scene_numbers.h"
#include "engine/object.h"
#include "engine/world.h"
#include "levels/board_manager.h"
#include "levels/create_level_board.h"
#include "levels/editor_marks.h"
#include "levels/floor_tiles.h"
#include "levels/load_board.h"
#include "levels/load_board_from_code.h"
#include "levels/tile_templates.h"
#include "levels/ui_change_level_parameter.h"
#include "levels/ui_check_level_color.h"
#include "levels/ui_loader_level.h"
#include "levels/ui_play_edit_toggle.h"
#include "levels/ui_regime_text.h"
#include "levels/ui_save_level_manager.h"
#include "levels/ui_save_loader.h"
#include "levels/ui_slot_panel_switch.h"
#include "scenes/common_objects.h"
#include "scenes/state_views.h"
#include "scenes/tile_looks.h"
#include "scenes/ui_builder.h"
#include "settings/camera_auto_scale.h"
#include "settings/canvas_auto_scaler.h"

namespace scenes {
namespace {

using engine::Vec2;

// Colours of the slot screens. Used slots' labels are white (the slot components set that).
constexpr engine::Color kEmptySlotColor{120, 120, 120, 255};
constexpr engine::Color kModeActiveColor{255, 214, 0, 255};
constexpr engine::Color kModeInactiveColor{140, 140, 140, 255};

// Text indices.
constexpr int kBack = 9, kCustomLevels = 38, kPlay = 39, kEdit = 40, kSaveLevel = 42, kLoadLevel = 43, kNo = 45,
              kYes = 46;

// The field: 15 x 13 cells of 2 units around (2, 0); the camera fits it to the screen.
constexpr engine::Vec3 kFieldCentre{2, 0, -10};
constexpr engine::Color kFieldBackground{8, 8, 12, 255};
// 15 x 2 by 13 x 2 units. Around (2, 0) that spans x from -13 to 17 and y from -13 to 13.
constexpr Vec2 kFieldSize{30, 26};
constexpr int kFloorUnderTiles = -100;

void addCamera(engine::World& world) {
  engine::Object& o = world.create("MainCamera");
  o.setPosition(kFieldCentre);
  // 13 is half the field's height of 26, so it has to change together with kFieldSize.
  o.add<engine::Camera>(13.0f, kFieldBackground);
  o.add<settings::CameraAutoScale>();
  // The field's floor, so its edges show before anything stands on it.
  engine::Object& floor = world.create("FieldFloor");
  // Takes only x and y from the camera's place; the floor lies at z 0, not at the camera's -10.
  floor.setPosition(engine::Vec3{kFieldCentre.x, kFieldCentre.y, 0});
  auto& sprite = floor.add<engine::SpriteRenderer>(std::string("field.floor"));
  sprite.size = kFieldSize;
  sprite.order = kFloorUnderTiles;
}

// A button at a corner or edge: `anchor` is the point of the screen (0..1) it keeps its
// `offset` from.
engine::UiButton& anchoredButton(engine::UiButton& button, Vec2 anchor, Vec2 offset, Vec2 size) {
  button.object().get<engine::UiRect>()->pinAt(anchor, offset, size);
  return button;
}

// Makes a button that leaves for the given scene and an Escape handler that knows the same button.
// The click handler keeps a reference to the Functions component, so the Navigation object must
// outlive the button. closers is taken by value because the new button is appended to it.
void addBackButton(engine::World& world, engine::Object& canvas, int sceneNumber, std::vector<engine::UiButton*> closers,
                   Vec2 anchor, Vec2 offset, Vec2 size) {
  auto& functions = world.create("Navigation").add<core::Functions>(sceneNumber);
  auto& back = anchoredButton(
      ui::textButton(world, canvas, "BackButton", kBack, {}, size, [&functions] { functions.LoadLevelsINT(); }),
      anchor, offset, size);
  // The scene's own back button goes last, after whatever the caller listed. The editor's list
  // becomes NO, the panel's BACK, then this one: from the innermost window outwards.
  closers.push_back(&back);
  world.create("EscapeKey").add<core::BackOnEscape>(closers);
}

// --- the three battle fields; the battle itself joins them in the same scenes ---

engine::Object& addBattleField(engine::World& world) {
  // The canvas is returned so that addBattleBack can put the back button on it once the board
  // builder exists.
  engine::Object& canvas = battleScreen(world);
  addCamera(world);
  world.copy(levels::makeBorderTemplate(), {0, 0, 0}, 0);
  return canvas;
}

void addBattleBack(engine::World& world, engine::Object& canvas) {
  addBackButton(world, canvas, core::Menu, {}, {0, 0}, {150, 60}, {260, 90});
  // Looks the button up by the name addBackButton gives it, so the two names must match and this
  // line must come after that call.
  canvas.add<settings::CanvasAutoScaler>(std::vector<engine::ObjectRef>{canvas.findChild("BackButton")});
}

void buildRandomLevel(engine::World& world) {
  engine::Object& canvas = addBattleField(world);
  // This builder takes two lists, the floor tiles picked from the full template set and the floor
  // codes; the other two battles pass the whole template set alone.
  world.create("BoardBuilder").add<levels::BoardManager>(
      levels::randomFloorTiles(levels::makeTileTemplates(tileLook())), levels::randomFloorCodes());
  addBattleBack(world, canvas);
}

void buildLevelBattle(engine::World& world) {
  engine::Object& canvas = addBattleField(world);
  world.create("BoardBuilder").add<levels::LoadBoardFromCode>(levels::makeTileTemplates(tileLook()));
  addBattleBack(world, canvas);
}

void buildCustomBattle(engine::World& world) {
  engine::Object& canvas = addBattleField(world);
  world.create("BoardBuilder").add<levels::LoadBoard>(levels::makeTileTemplates(tileLook()));
  addBattleBack(world, canvas);
}

// --- the custom level screen ---

constexpr Vec2 kSlotSize{160, 130};
constexpr int kSlotColumns = 6;
// With slots of 160 x 130 these steps leave gaps of 25 between columns and 30 between rows.
constexpr float kSlotStepX = 185, kSlotStepY = 160, kFirstSlotY = -50;

// Turns a zero-based index into a position, filling rows from left to right and centring the
// columns on x = 0. Index 7 with 6 columns is column 1, row 1: x = 185 * (1 - 2.5) = -277.5, y =
// -50 + 160 = 110. Dividing by 2.0f matters: whole-number division would give 2 instead of 2.5 and
// shift the grid by half a step. columns must not be zero.
Vec2 slotAt(int index, int columns, float stepX, float stepY, float firstY) {
  const int col = index % columns, row = index / columns;
  return {stepX * (static_cast<float>(col) - (columns - 1) / 2.0f), firstY + stepY * static_cast<float>(row)};
}

void buildCustomLevelSelect(engine::World& world) {
  engine::Object& canvas = menuScreen(world);
  ui::textLabel(world, canvas, "Title", kCustomLevels, {0, -400}, {1300, 130}, 96, 80, ui::kTitle);

  // The mode switch: the screen opens on the mode last chosen in this run.
  auto& toggle = world.create("PlayEditToggle").add<levels::Ui_PlayEdit_Toggle>();
  toggle.Active = kModeActiveColor;
  toggle.NonActive = kModeInactiveColor;
  // Only the value 1 opens the edit mode; any other opens play. Play is derived from Edit, so
  // exactly one of them starts set.
  toggle.Edit = levels::Ui_PlayEdit_Toggle::CustumChange == 1;
  toggle.Play = !toggle.Edit;
  auto& play = ui::textToggle(world, canvas, "PlayToggle", kPlay, {-220, -240}, {320, 84});
  auto& edit = ui::textToggle(world, canvas, "EditToggle", kEdit, {220, -240}, {320, 84});
  // The new value is ignored: a change on either toggle calls its own choose method, and the views
  // below read the mode from the component's flags.
  play.onValueChanged.push_back([&toggle](bool) { toggle.choosePlay(); });
  edit.onValueChanged.push_back([&toggle](bool) { toggle.chooseEdit(); });
  play.object().add<ToggleView>([&toggle] { return toggle.Play; });
  edit.object().add<ToggleView>([&toggle] { return toggle.Edit; });
  // Depends on textToggle naming its text child "Label". The view gets a pointer to the
  // component's field, not a copy.
  play.object().findChild("Label")->add<LabelStateView>(&toggle.PlayText, false);
  edit.object().findChild("Label")->add<LabelStateView>(&toggle.EditText, false);

  auto& colours = world.create("SlotLabels").add<levels::UI_СheckLevelColor>();
  // The list is filled completely before the next loop takes addresses of its elements. Adding
  // entries in that loop could move the earlier ones and leave their views pointing at old
  // storage.
  for (int n = 1; n <= kSlotCount; ++n) colours.levels.push_back({std::to_string(n), kEmptySlotColor});
  for (int n = 1; n <= kSlotCount; ++n) {
    // The click handler is left empty here because it needs the chooser, which can only be added
    // once the slot's object exists.
    auto& slot = ui::symbolButton(world, canvas, "Slot" + std::to_string(n), std::to_string(n),
                                  slotAt(n - 1, kSlotColumns, kSlotStepX, kSlotStepY, kFirstSlotY), kSlotSize, {});
    auto& chooser = slot.object().add<levels::Ui_change_level_parameter>(std::to_string(n));
    slot.onClick.push_back([&chooser] { chooser.Load_Edit(); });
    // Slots are numbered from 1 and the list from 0, so slot 1 reads entry 0.
    slot.object().add<LabelStateView>(&colours.levels[static_cast<std::size_t>(n - 1)], false);
  }
  addBackButton(world, canvas, core::Menu, {}, {0.5f, 1}, {0, -110}, {520, 104});
}

// --- the level editor with its slot panel ---

// The palette down the left edge, two columns; the cursor pad and the save and load buttons down
// the right edge, narrow enough for a 5:4 screen beside the field.
constexpr Vec2 kPaletteSize{88, 88};
constexpr float kPaletteX[2] = {58, 156};
// The 14 palette entries make seven rows, from -372 to -372 + 6 * 124 = 372, so the palette is
// centred on the screen's height. Another row would break that balance.
constexpr float kPaletteFirstY = -372, kPaletteStepY = 124;
constexpr Vec2 kArrowSize{70, 70};
constexpr float kPadX = -112, kPadY = -300, kPadStep = 76;
constexpr Vec2 kFileButtonSize{204, 112};
constexpr engine::Color kShadeColor{0, 0, 0, 120};  // dims what an open slot panel covers

using Placement = void (levels::CreateLevelBoard::*)();
// Ties a button's name and picture to the board method it calls, so one loop can build the whole
// palette.
struct PaletteEntry {
  const char* name;
  const char* image;
  Placement place;
};
// The order sets the place on screen: even indices go to the left column, odd ones to the right.
// Water, index 3, stands right in the second row, at y = -372 + 124 = -248.
constexpr PaletteEntry kPalette[] = {
    {"Clear", "tile.empty", &levels::CreateLevelBoard::Clear},
    {"Bush", "tile.bush", &levels::CreateLevelBoard::Bush},
    {"Ice", "tile.ice", &levels::CreateLevelBoard::Ice},
    {"Water", "tile.water", &levels::CreateLevelBoard::Water},
    {"BigBrick", "tile.brick", &levels::CreateLevelBoard::BigBrick},
    {"BigBrick01", "tile.brick.1", &levels::CreateLevelBoard::BigBrick01},
    {"BigBrick02", "tile.brick.2", &levels::CreateLevelBoard::BigBrick02},
    {"BigBrick03", "tile.brick.3", &levels::CreateLevelBoard::BigBrick03},
    {"BigBrick04", "tile.brick.4", &levels::CreateLevelBoard::BigBrick04},
    {"BigMetal", "tile.metal", &levels::CreateLevelBoard::BigMetal},
    {"BigMetal01", "tile.metal.1", &levels::CreateLevelBoard::BigMetal01},
    {"BigMetal02", "tile.metal.2", &levels::CreateLevelBoard::BigMetal02},
    {"BigMetal03", "tile.metal.3", &levels::CreateLevelBoard::BigMetal03},
    {"BigMetal04", "tile.metal.4", &levels::CreateLevelBoard::BigMetal04},
};

// The button is created without a position and then pinned to its anchor. The picture is a child
// 20 smaller each way, so an 88 x 88 button shows its tile at 68 x 68.
engine::UiButton& pictureButton(engine::World& world, engine::Object& parent, const std::string& name,
                                const std::string& image, Vec2 anchor, Vec2 offset, Vec2 size,
                                std::function<void()> onClick) {
  auto& button = anchoredButton(ui::symbolButton(world, parent, name, "", {}, size, std::move(onClick)), anchor,
                                offset, size);
  ui::picture(world, button.object(), "Picture", image, {}, {size.x - 20, size.y - 20});
  return button;
}

engine::UiButton& arrowButton(engine::World& world, engine::Object& parent, const std::string& name,
                              const std::string& image, Vec2 offset, std::function<void()> onClick) {
  auto& button = anchoredButton(ui::symbolButton(world, parent, name, "", {}, kArrowSize, std::move(onClick)),
                                {1, 0.5f}, offset, kArrowSize);
  // The same picture goes into all three looks, so the arrow does not vanish when the button is
  // pressed or disabled.
  button.normalLook.image = image;
  button.pressedLook.image = image;
  button.disabledLook.image = image;
  return button;
}

void buildLevelEditor(engine::World& world) {
  engine::Object& canvas = battleScreen(world);
  world.create("ResetAudioAndGameSpeed").add<core::ResetAudioAndGameSpeed>();  // not a battle
  addCamera(world);

  const levels::TileLook look = tileLook();
  auto& editor = world.create("Editor").add<levels::CreateLevelBoard>(
      levels::makeTileTemplates(look, levels::TileMode::Editor), levels::makeCursorTemplate(look),
      levels::makeNoEntryTemplate(look));

  // The controls beside the field, which shrink on screens wider than the layout.
  std::vector<engine::ObjectRef> sideControls;
  for (std::size_t i = 0; i < std::size(kPalette); ++i) {
    const PaletteEntry& entry = kPalette[i];
    // The method pointer is copied into the callback, while the editor is held by reference. i % 2
    // picks the column and the whole-number i / 2 the row.
    sideControls.emplace_back(&pictureButton(world, canvas, entry.name, entry.image, {0, 0.5f},
                                             {kPaletteX[i % 2], kPaletteFirstY + kPaletteStepY * static_cast<float>(i / 2)},
                                             kPaletteSize, [&editor, place = entry.place] { (editor.*place)(); })
                                   .object());
  }
  sideControls.emplace_back(
      &arrowButton(world, canvas, "UpButton", "button.up", {kPadX, kPadY - kPadStep}, [&editor] { editor.Up(); }).object());
  sideControls.emplace_back(&arrowButton(world, canvas, "LeftButton", "button.left", {kPadX - kPadStep, kPadY},
                                         [&editor] { editor.Left(); })
                                 .object());
  sideControls.emplace_back(&arrowButton(world, canvas, "RightButton", "button.right", {kPadX + kPadStep, kPadY},
                                         [&editor] { editor.Right(); })
                                 .object());
  sideControls.emplace_back(&arrowButton(world, canvas, "DownButton", "button.down", {kPadX, kPadY + kPadStep},
                                         [&editor] { editor.Down(); })
                                 .object());

  // The manager stays active while the panel is hidden, so the mode's button states are in
  // place from the first frame.
  auto& manager = world.create("SlotPanelManager").add<levels::UI_SaveLevelManager>();
  // Filled in full before the slot buttons below take pointers to these entries, for the same
  // reason as on the slot screen.
  for (int n = 1; n <= kSlotCount; ++n) manager.levels.push_back({{std::to_string(n), kEmptySlotColor}, true});
  auto& panelSwitch = world.create("SlotPanelSwitch").add<levels::Ui_SlotPanelSwitch>();

  auto& save = anchoredButton(ui::textButton(world, canvas, "SaveButton", kSaveLevel, {}, kFileButtonSize,
                                             [&editor, &panelSwitch] {
                                               // The editor hears which operation was asked for
                                               // before the panel opens. OpenPanel takes no
                                               // argument and serves both buttons, so the choice
                                               // between saving and loading has to be made by this
                                               // call.
                                               editor.SaveLevel();
                                               panelSwitch.OpenPanel();
                                             },
                                             36, 30),
                              {1, 0.5f}, {kPadX, 10}, kFileButtonSize);
  auto& load = anchoredButton(ui::textButton(world, canvas, "LoadButton", kLoadLevel, {}, kFileButtonSize,
                                             [&editor, &panelSwitch] {
                                               editor.LoadLvlregime();
                                               panelSwitch.OpenPanel();
                                             },
                                             36, 30),
                              {1, 0.5f}, {kPadX, 150}, kFileButtonSize);
  sideControls.emplace_back(&save.object());
  sideControls.emplace_back(&load.object());

  // The slot panel and its question on a canvas of their own above the screen's, each over a
  // shade that takes every pointer: while one is open nothing below it reacts.
  engine::Object& modal = ui::canvas(world);
  modal.setName("SlotPanelCanvas");
  modal.get<engine::Canvas>()->sortOrder = 1;
  // Makes a hidden layer; the zero size does not matter because fillParent stretches it over the
  // canvas. Each shade is created just before the panel it belongs behind.
  auto shade = [&world, &modal](const char* name) -> engine::Object& {
    engine::Object& o = ui::element(world, modal, name, {0, 0}, {0, 0});
    o.get<engine::UiRect>()->fillParent();
    o.add<engine::UiImage>().look = {"", kShadeColor};
    o.setActive(false);
    return o;
  };
  panelSwitch.panelShade = &shade("SlotPanelShade");
  engine::Object& panel = ui::panel(world, modal, "SlotPanel", {0, 0}, {920, 700});
  auto& title = world.create("PanelTitle", &panel).add<levels::UI_Regime_text>();
  title.object().add<engine::UiRect>().pinAt({0.5f, 0}, {0, 70}, {820, 90});
  auto& titleLabel = title.object().add<engine::UiLabel>();
  titleLabel.color = ui::kTitle;
  titleLabel.fontSize = 60;
  title.object().add<LabelStateView>(&title.regime, true);
  for (int n = 1; n <= kSlotCount; ++n) {
    // Four columns here: slot 5 has index 4, so it starts the second row at x = 190 * -1.5 = -285
    // and y = -150 + 140 = -10.
    auto& slot = ui::symbolButton(world, panel, "SlotButton" + std::to_string(n), std::to_string(n),
                                  slotAt(n - 1, 4, 190, 140, -150), {160, 110}, {});
    auto& chooser = slot.object().add<levels::Ui_SaveLoader>(std::to_string(n));
    slot.onClick.push_back([&chooser, &panelSwitch] {
      // The chooser of the clicked slot runs first, so the question opens only after the slot has
      // been picked.
      chooser.Save_LoadLevel();
      panelSwitch.OpenConfirmation();
    });
    slot.object().add<SlotButtonView>(&manager.levels[static_cast<std::size_t>(n - 1)]);
  }
  auto& closePanel = ui::textButton(world, panel, "ClosePanelButton", kBack, {0, 280}, {360, 90},
                                    [&panelSwitch] { panelSwitch.ClosePanel(); });
  panel.setActive(false);

  // The confirmation over the panel.
  panelSwitch.confirmationShade = &shade("ConfirmationShade");
  engine::Object& confirmation = ui::panel(world, modal, "Confirmation", {0, 0}, {1000, 400});
  // The loader sits on the confirmation itself and needs both the board and the slot list, so it
  // is given pointers to them here.
  auto& loader = confirmation.add<levels::Ui_LoaderLevel>();
  loader.createlevelboard = &editor;
  loader.ui_savelevelmanager = &manager;
  auto& question = ui::fixedLabel(world, confirmation, "Question", "", {0, -70}, {900, 180}, 48, 40);
  question.wrap = true;
  question.object().add<LabelStateView>(&loader.regime, true);
  // Kept in a variable, unlike YES, because the Escape list below needs it.
  auto& no = ui::textButton(world, confirmation, "NoButton", kNo, {-200, 110}, {300, 100},
                            [&panelSwitch] { panelSwitch.No(); });
  ui::textButton(world, confirmation, "YesButton", kYes, {200, 110}, {300, 100}, [&panelSwitch] { panelSwitch.Yes(); });
  confirmation.setActive(false);

  // Set only now because the panel, the question and the loader did not exist when the switch was
  // created. The callbacks above already refer to the switch, but they run on a click, after these
  // pointers are in place.
  panelSwitch.panel = &panel;
  panelSwitch.confirmation = &confirmation;
  panelSwitch.loader = &loader;
  panelSwitch.editor = &editor.object();

  addBackButton(world, canvas, core::CustomLevelSelect, {&no, &closePanel}, {1, 1}, {kPadX, -70}, {204, 90});
  // The back button shrinks with the other side controls. It must join before the next line, which
  // moves the list away.
  sideControls.emplace_back(canvas.findChild("BackButton"));
  canvas.add<settings::CanvasAutoScaler>(std::move(sideControls));
}

}  // namespace

// The builders are local to this source file, so other code gets them through this function. It
// returns a pointer without building anything, and nullptr for a number that is not one of these
// five scenes, which the caller has to check before calling.
SceneBuild levelSceneBuilder(int sceneNumber) {
  switch (sceneNumber) {
    case core::RandomLevel: return &buildRandomLevel;
    case core::CustomLevelSelect: return &buildCustomLevelSelect;
    case core::LevelBattle: return &buildLevelBattle;
    case core::LevelEditor: return &buildLevelEditor;
    case core::CustomBattle: return &buildCustomBattle;
    default: return nullptr;
  }
}

}  // namespace scenes
