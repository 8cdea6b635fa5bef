#include "scenes/level_editor_scene.h"

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/reset_audio_and_game_speed.h"
#include "core/scene_numbers.h"
#include "editor/create_level_board.h"
#include "editor/editor_controls.h"
#include "editor/editor_grid_lines.h"
#include "editor/editor_marks.h"
#include "editor/ui_code_panel_switch.h"
#include "editor/ui_import_level.h"
#include "editor/ui_loader_level.h"
#include "editor/ui_notice.h"
#include "editor/ui_regime_text.h"
#include "editor/ui_save_level_manager.h"
#include "editor/ui_save_loader.h"
#include "editor/ui_share_level.h"
#include "editor/ui_slot_panel_switch.h"
#include "engine/engine.h"
#include "engine/store/store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_dialog.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text_field.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "levels/slot_keys.h"
#include "levels/tile_templates.h"
#include "scenes/common_objects.h"
#include "scenes/editor_places_view.h"
#include "scenes/extra_text_widgets.h"
#include "scenes/field_view.h"
#include "scenes/screen_frame.h"
#include "scenes/slot_grid.h"
#include "scenes/state_views.h"
#include "scenes/tile_looks.h"
#include "scenes/ui_builder.h"
#include "text/extra_text.h"
#include "text/extra_texts.h"
#include "text/load_text.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace scenes {

namespace {

using engine::Vec2;

/// The editor's layout, reference pixels, in the regions around the field (field_view.h).
/// Sideways the palette stands in three columns down the left side with BACK, SHARE and IMPORT in
/// a row under it, the cursor pad and the save and load buttons down the right side under the
/// page's corner; on a small screen the camera keeps both sides wide enough for them at a
/// finger's size (EditorLayout::view's sideClear). Upright the palette stands under the field in
/// rows of five, the pad under it with the save, load and back buttons beside it and SHARE and
/// IMPORT beside those. The slot panel, the share and import panels and their questions stand
/// over the field and fit inside it.
struct EditorLayout {
  FieldRegionLayout left{{496.0f, 1080.0f}, 560.0f};
  FieldRegionLayout right{{345.0f, 1080.0f}, 560.0f};
  FieldRegionLayout bottom{{1080.0f, 1000.0f}};
  FieldRegionLayout overField{{700.0f, 760.0f}};
  // The camera's bands: upright the page's corner above the field and the controls under it;
  // sideways 172 logical pixels each side, where the left side's 496 reference pixels make
  // tiles of 48 (496 x 48 / 140 = 170).
  settings::CameraFit view{{}, 190.0f, 1000.0f, 172.0f};
  Vec2 tileSize{140.0f, 140.0f};      // a palette button, and each arrow of the pad
  float step = 164.0f;                // from one palette button or arrow to the next
  float palettePictureInset = 14.0f;  // the tile's picture inside its button, each side
  float margin = 20.0f;               // from the region's outer edges
  // sideways
  int sidewaysColumns = 3;
  float padTop = 200.0f;  // the pad's top, under the page's corner
  Vec2 padSize{304.0f, 468.0f};
  // The pad: each arrow's top-left corner from the pad's, a cross without a middle.
  Vec2 upAt{82.0f, 0.0f}, leftAt{0.0f, 164.0f}, rightAt{164.0f, 164.0f}, downAt{82.0f, 328.0f};
  Vec2 fileButtonSize{304.0f, 140.0f};  // SAVE LEVEL and LOADING LEVEL
  float saveTop = 692.0f, loadTop = 856.0f;
  int fileTextSize = 36, fileTextSizeOther = 30;
  // upright
  int uprightColumns = 5;
  float uprightPadTop = 512.0f;       // under the palette's three rows
  float uprightButtonsLeft = 348.0f;  // SAVE, LOAD and BACK beside the pad
  Vec2 uprightButtonSize{300.0f, 140.0f};
  // over the field
  Vec2 panelSize{700.0f, 760.0f};  // the slot panel
  float panelTitleTop = 20.0f;     // from the panel's top edge
  Vec2 panelTitleSize{660.0f, 70.0f};
  int panelTitleTextSize = 56, panelTitleTextSizeOther = 46;
  SlotGrid panelSlots{4, {164.0f, 164.0f}, -204.0f, {140.0f, 140.0f}};  // three rows of four
  float closeY = 288.0f;                                                // the panel's BACK, from the panel's centre
  Vec2 closeSize{360.0f, 140.0f};
  Vec2 confirmationSize{700.0f, 392.0f};  // over the panel
  Vec2 codeButtonSize{140.0f, 140.0f};    // SHARE and IMPORT, beside BACK under the palette
  int codeButtonTextSize = 34, codeButtonTextSizeOther = 28;
  float uprightCodeLeft = 672.0f;          // SHARE and IMPORT beside SAVE and LOAD
  engine::Color shadeColor{0, 0, 0, 120};  // dims what an open slot panel covers
  float questionY = -82.0f;
  Vec2 questionSize{660.0f, 180.0f};
  int questionTextSize = 48, questionTextSizeOther = 40;
  float answerX = 170.0f, answerY = 102.0f;  // NO left and YES right of the middle
  Vec2 answerSize{300.0f, 140.0f};
  // The share and import panels, over the field like the slot panel, their titles placed as its.
  Vec2 codePanelSize{700.0f, 640.0f};
  float codeY = -104.0f;  // the code shown by SHARE, in groups, under the title
  Vec2 codeSize{660.0f, 220.0f};
  int codeTextSize = 44;
  float shareStatusY = 72.0f;
  Vec2 shareStatusSize{660.0f, 100.0f};
  float fieldY = -144.0f;  // the field IMPORT reads
  Vec2 fieldSize{660.0f, 140.0f};
  float fieldTextSize = 36.0f;
  std::size_t fieldMaxLength = 400;  // a whole link fits
  engine::Color field{30, 30, 40, 255}, fieldFocused{45, 45, 70, 255};
  float importStatusY = 22.0f;
  Vec2 importStatusSize{660.0f, 160.0f};  // two lines: what happened, and a warning
  int statusTextSize = 36, statusTextSizeOther = 30;
  float shareButtonsY = 216.0f, importButtonsY = 196.0f;  // the panels' buttons in a row
  float codeButtonStep = 224.0f;
  Vec2 codePanelButton{200.0f, 140.0f};
  float noticeY = -300.0f;  // "SAVED" after a save, over the top of the field
  Vec2 noticeSize{420.0f, 100.0f};
  int noticeTextSize = 56, noticeTextSizeOther = 46;
};

constexpr EditorLayout kLayout{};

using Placement = void (levels::CreateLevelBoard::*)();
struct PaletteEntry {
  const char* name;
  const char* image;
  Placement place;
};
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

/// The editor's order for Tab: the palette, then the pad, then SAVE and LOAD, then SHARE and
/// IMPORT, then BACK.
enum FocusGroup { kPaletteGroup, kPadGroup, kFileGroup, kCodeGroup, kBackGroup };

/// Where a control stands: in `region` with its top-left corner at `topLeft` from the region's
/// top-left (or, with `fromRight`, its top-right corner that far left of the region's top-right).
struct Spot {
  engine::Object* region;
  Vec2 topLeft;
  Vec2 size;
  bool fromRight = false;
};

engine::Object& place(engine::Object& o, const Spot& sideways, const Spot& upright) {
  auto pin = [](const Spot& s, auto&& set) {
    if (s.fromRight)
      set(s.region, Vec2{1, 0}, Vec2{-s.topLeft.x, s.topLeft.y}, s.size);
    else
      set(s.region, Vec2{0, 0}, s.topLeft, s.size);
  };
  auto* rect = o.get<engine::UiRect>();
  pin(sideways, [rect](engine::Object* r, Vec2 a, Vec2 off, Vec2 size) { rect->pinIn(r, a, off, size); });
  pin(upright, [rect](engine::Object* r, Vec2 a, Vec2 off, Vec2 size) { rect->pinUpright(r, a, off, size); });
  return o;
}

engine::UiButton& pictureButton(engine::World& world, engine::Object& parent, const PaletteEntry& entry,
                                std::function<void()> onClick) {
  const EditorLayout& l = kLayout;
  auto& button = ui::symbolButton(world, parent, entry.name, "", {}, l.tileSize, std::move(onClick));
  const float inset = 2 * l.palettePictureInset;
  ui::picture(world, button.object(), "Picture", entry.image, {}, {l.tileSize.x - inset, l.tileSize.y - inset});
  return button;
}

engine::UiButton& arrowButton(engine::World& world, engine::Object& parent, const std::string& name,
                              const std::string& image, std::function<void()> onClick) {
  const EditorLayout& l = kLayout;
  auto& button = ui::symbolButton(world, parent, name, "", {}, l.tileSize, std::move(onClick));
  button.normalLook.image = image;
  button.pressedLook.image = image;
  button.disabledLook.image = image;
  return button;
}

// The share and import panels with the import's question, hidden, on the editor's modal canvas.
struct CodePanels {
  levels::Ui_CodePanelSwitch* panels;
  levels::Ui_ShareLevel* share;
  engine::UiButton* closeShare;   // the share panel's BACK
  engine::UiButton* closeImport;  // the import panel's BACK
  engine::UiButton* keepSlot;     // the question's NO
};

CodePanels addCodePanels(engine::World& world, engine::Object& modal, engine::Object* overField,
                         levels::CreateLevelBoard& editor, levels::Ui_SlotPanelSwitch& slotPanel,
                         const std::function<engine::Object&(const char*)>& shade) {
  const EditorLayout& l = kLayout;
  // Each panel a dialog over the field.
  auto dialog = [overField](engine::Object& panel, Vec2 size) -> engine::Object& {
    panel.get<engine::UiRect>()->pinIn(overField, {0.5f, 0.5f}, {0, 0}, size);
    panel.add<engine::UiDialog>();
    return panel;
  };
  auto& panels = world.create("CodePanelSwitch").add<levels::Ui_CodePanelSwitch>();
  panels.editor = &editor.object();
  panels.panelShade = &shade("CodePanelShade");
  auto title = [&](engine::Object& panel, std::size_t textIndex) {
    auto& label = ui::fixedLabel(world, panel, "PanelTitle", std::string(text::TextLibrary::ExtraText(textIndex)), {},
                                 l.panelTitleSize, l.panelTitleTextSize, l.panelTitleTextSizeOther, ui::kTitle);
    label.object().get<engine::UiRect>()->pinAt({0.5f, 0}, {0, l.panelTitleTop}, l.panelTitleSize);
  };
  auto row = [&](int place, float y) { return Vec2{l.codeButtonStep * static_cast<float>(place), y}; };

  // SHARE: the code, whether it is on the clipboard, COPY and BACK.
  engine::Object& sharePanel = dialog(ui::panel(world, modal, "SharePanel", {0, 0}, l.codePanelSize), l.codePanelSize);
  auto& share = sharePanel.add<levels::Ui_ShareLevel>();
  title(sharePanel, text::kExtraTextShareTitle);
  auto& code =
      ui::fixedLabel(world, sharePanel, "LevelCode", "", {0, l.codeY}, l.codeSize, l.codeTextSize, l.codeTextSize);
  code.wrap = true;
  code.object().add<scenes::LabelStateView>(&share.code, true);
  auto& shareStatus = ui::fixedLabel(world, sharePanel, "ShareStatus", "", {0, l.shareStatusY}, l.shareStatusSize,
                                     l.statusTextSize, l.statusTextSizeOther);
  shareStatus.wrap = true;
  shareStatus.object().add<scenes::LabelStateView>(&share.status, true);
  ui::extraTextButton(world, sharePanel, "CopyButton", text::kExtraTextCopy, row(-1, l.shareButtonsY),
                      l.codePanelButton, [&share] { share.Copy(); });
  auto& closeShare = ui::textButton(world, sharePanel, "CloseShareButton", text::kTextBack, row(1, l.shareButtonsY),
                                    l.codePanelButton, [&panels] { panels.ClosePanels(); });
  sharePanel.setActive(false);

  // IMPORT: the field, what the last press did, PASTE, IMPORT and BACK.
  engine::Object& importPanel =
      dialog(ui::panel(world, modal, "ImportPanel", {0, 0}, l.codePanelSize), l.codePanelSize);
  auto& import = importPanel.add<levels::Ui_ImportLevel>();
  import.createlevelboard = &editor;
  import.panels = &panels;
  import.slotPanel = &slotPanel;
  title(importPanel, text::kExtraTextImportTitle);
  auto& field =
      ui::element(world, importPanel, "LevelCodeField", {0, l.fieldY}, l.fieldSize).add<engine::UiTextField>();
  field.look = {"", l.field};
  field.focusedLook = {"", l.fieldFocused};
  field.fontSize = l.fieldTextSize;
  field.textColor = ui::kText;
  field.maxLength = l.fieldMaxLength;
  import.field = &field;
  auto& importStatus = ui::fixedLabel(world, importPanel, "ImportStatus", "", {0, l.importStatusY}, l.importStatusSize,
                                      l.statusTextSize, l.statusTextSizeOther);
  importStatus.wrap = true;
  importStatus.object().add<scenes::LabelStateView>(&import.status, true);
  ui::extraTextButton(world, importPanel, "PasteButton", text::kExtraTextPaste, row(-1, l.importButtonsY),
                      l.codePanelButton, [&import] { import.Paste(); });
  ui::extraTextButton(world, importPanel, "ImportCodeButton", text::kExtraTextImport, row(0, l.importButtonsY),
                      l.codePanelButton, [&import] { import.Import(); });
  auto& closeImport = ui::textButton(world, importPanel, "CloseImportButton", text::kTextBack, row(1, l.importButtonsY),
                                     l.codePanelButton, [&panels] { panels.ClosePanels(); });
  importPanel.setActive(false);

  // The question over the import panel before a used slot is replaced.
  panels.questionShade = &shade("ReplaceShade");
  engine::Object& question =
      dialog(ui::panel(world, modal, "ReplaceQuestion", {0, 0}, l.confirmationSize), l.confirmationSize);
  auto& asked = ui::fixedLabel(world, question, "Question", "", {0, l.questionY}, l.questionSize, l.questionTextSize,
                               l.questionTextSizeOther);
  asked.wrap = true;
  asked.object().add<scenes::LabelStateView>(&import.question, true);
  auto& keep = ui::textButton(world, question, "KeepSlotButton", text::kTextNo, {-l.answerX, l.answerY}, l.answerSize,
                              [&import] { import.KeepSlot(); });
  ui::textButton(world, question, "ReplaceSlotButton", text::kTextYes, {l.answerX, l.answerY}, l.answerSize,
                 [&import] { import.Replace(); });
  question.setActive(false);

  panels.sharePanel = &sharePanel;
  panels.importPanel = &importPanel;
  panels.question = &question;
  return {&panels, &share, &closeShare, &closeImport, &keep};
}

// "SAVED" for a moment after a save, on a small panel over the top of the field.
levels::Ui_Notice& addNotice(engine::World& world, engine::Object& canvas, engine::Object* overField) {
  const EditorLayout& l = kLayout;
  engine::Object& holder = world.create("Notice", &canvas);
  holder.add<engine::UiRect>().fillParent();
  engine::Object& panel = ui::panel(world, holder, "EditorNotice", {0, l.noticeY}, l.noticeSize);
  panel.get<engine::UiRect>()->pinIn(overField, {0.5f, 0.5f}, {0, l.noticeY}, l.noticeSize);
  auto& notice = holder.add<levels::Ui_Notice>();
  notice.label = &ui::fixedLabel(world, panel, "NoticeText", "", {}, l.noticeSize, l.noticeTextSize,
                                 l.noticeTextSizeOther, ui::kTitle);
  notice.shown = &panel;
  return notice;
}

}  // namespace

void buildLevelEditor(engine::World& world) {
  const EditorLayout& l = kLayout;
  engine::Object& canvas = battleScreen(world);
  world.create("ResetAudioAndGameSpeed").add<core::ResetAudioAndGameSpeed>();  // not a battle
  addFieldView(world, l.view);
  engine::Object* left = &addFieldRegion(world, canvas, "LeftSide", FieldSide::Left, l.left);
  engine::Object* right = &addFieldRegion(world, canvas, "RightSide", FieldSide::Right, l.right);
  engine::Object* bottom = &addFieldRegion(world, canvas, "BottomSide", FieldSide::Bottom, l.bottom);

  const levels::TileLook look = tileLook();
  auto& editor = world.create("Editor").add<levels::CreateLevelBoard>(
      levels::makeTileTemplates(look, levels::TileMode::Editor), levels::makeCursorTemplate(look),
      levels::makeNoEntryTemplate(look));

  // No firing here: Space presses the focused control, or places the tile when none has it.
  world.findComponent<engine::FocusNavigator>()->spaceKey = true;
  world.create("GridLines").add<levels::EditorGridLines>();
  addEditorPlaces(world);

  // The palette: sideways three a row down the left side, upright five a row under the field.
  auto cell = [&l](int i, int columns) {
    const int row = i / columns;  // whole rows
    return Vec2{l.margin + l.step * static_cast<float>(i % columns), l.margin + l.step * static_cast<float>(row)};
  };
  std::vector<engine::ComponentRef<engine::UiButton>> palette;
  for (std::size_t i = 0; i < std::size(kPalette); ++i) {
    const PaletteEntry& entry = kPalette[i];
    auto& button = pictureButton(world, canvas, entry, [&editor, place = entry.place] { (editor.*place)(); });
    button.focusGroup = kPaletteGroup;
    const int n = static_cast<int>(i);
    place(button.object(), {left, cell(n, l.sidewaysColumns), l.tileSize},
          {bottom, cell(n, l.uprightColumns), l.tileSize});
    palette.emplace_back(&button);
  }
  editor.object().add<levels::EditorControls>(&editor, std::move(palette));
  struct Arrow {
    const char* name;
    const char* image;
    Vec2 at;
    void (levels::CreateLevelBoard::*move)();
  };
  const Arrow arrows[] = {
      {"UpButton", "button.up", l.upAt, &levels::CreateLevelBoard::Up},
      {"LeftButton", "button.left", l.leftAt, &levels::CreateLevelBoard::Left},
      {"RightButton", "button.right", l.rightAt, &levels::CreateLevelBoard::Right},
      {"DownButton", "button.down", l.downAt, &levels::CreateLevelBoard::Down},
  };
  for (const Arrow& a : arrows) {
    // Sideways the pad's right edge keeps the margin from the right side's edge.
    const Vec2 sideways{l.margin + l.padSize.x - a.at.x - l.tileSize.x, l.padTop + a.at.y};
    const Vec2 upright{l.margin + a.at.x, l.uprightPadTop + a.at.y};
    engine::UiButton& arrow =
        arrowButton(world, canvas, a.name, a.image, [&editor, move = a.move] { (editor.*move)(); });
    arrow.focusGroup = kPadGroup;
    place(arrow.object(), {right, sideways, l.tileSize, true}, {bottom, upright, l.tileSize});
  }

  // The manager stays active while the panel is hidden, so the mode's button states are in
  // place from the first frame.
  auto& manager = world.create("SlotPanelManager").add<levels::UI_SaveLevelManager>();
  for (int n = 1; n <= kSlotCount; ++n) manager.levels.push_back({{std::to_string(n), kEmptySlotColor}, true});
  auto& panelSwitch = world.create("SlotPanelSwitch").add<levels::Ui_SlotPanelSwitch>();

  // SAVE and LOAD: sideways under the pad, upright beside it with BACK under them.
  auto fileButton = [&](const char* name, int textIndex, float top, int uprightRow,
                        std::function<void()> onClick) -> engine::UiButton& {
    auto& button = ui::textButton(world, canvas, name, textIndex, {}, l.fileButtonSize, std::move(onClick),
                                  l.fileTextSize, l.fileTextSizeOther);
    button.focusGroup = kFileGroup;
    const float uprightTop = l.uprightPadTop + l.step * static_cast<float>(uprightRow);
    place(button.object(), {right, {l.margin, top}, l.fileButtonSize, true},
          {bottom, {l.uprightButtonsLeft, uprightTop}, l.uprightButtonSize});
    return button;
  };
  fileButton("SaveButton", text::kTextSaveLevelButton, l.saveTop, 0, [&editor, &panelSwitch] {
    editor.SaveLevel();
    panelSwitch.OpenPanel();
  });
  fileButton("LoadButton", text::kTextLoadingLevelButton, l.loadTop, 1, [&editor, &panelSwitch] {
    editor.LoadLvlregime();
    panelSwitch.OpenPanel();
  });

  // The slot panel and its question on a canvas of their own above the screen's, each over a
  // shade that takes every pointer: while one is open nothing below it reacts. The panel's title
  // is written by the panel's logic, in the font of the current language.
  engine::Object& modal = ui::canvas(world);
  modal.setName("SlotPanelCanvas");
  modal.get<engine::Canvas>()->sortOrder = 1;
  engine::Object* overField = &addFieldRegion(world, modal, "PanelArea", FieldSide::Field, l.overField);
  auto shade = [&world, &modal, &l](const char* name) -> engine::Object& {
    engine::Object& o = ui::element(world, modal, name, {0, 0}, {0, 0});
    o.get<engine::UiRect>()->fillParent();
    o.add<engine::UiImage>().look = {"", l.shadeColor};
    o.setActive(false);
    return o;
  };
  panelSwitch.panelShade = &shade("SlotPanelShade");
  engine::Object& panel = ui::panel(world, modal, "SlotPanel", {0, 0}, l.panelSize);
  panel.get<engine::UiRect>()->pinIn(overField, {0.5f, 0.5f}, {0, 0}, l.panelSize);
  panel.add<engine::UiDialog>();
  auto& title = world.create("PanelTitle", &panel).add<levels::UI_Regime_text>();
  title.object().add<engine::UiRect>().pinAt({0.5f, 0}, {0, l.panelTitleTop}, l.panelTitleSize);
  auto& titleLabel = title.object().add<engine::UiLabel>();
  titleLabel.color = ui::kTitle;
  title.object().add<text::Load_Text>(l.panelTitleTextSize, l.panelTitleTextSizeOther);
  title.object().add<LabelStateView>(&title.regime, true);
  for (int n = 1; n <= kSlotCount; ++n) {
    auto& slot = ui::symbolButton(world, panel, "SlotButton" + std::to_string(n), std::to_string(n),
                                  l.panelSlots.at(n - 1), l.panelSlots.size, {});
    auto& chooser = slot.object().add<levels::Ui_SaveLoader>(std::to_string(n));
    slot.onClick.emplace_back([&chooser, &panelSwitch] {
      chooser.Save_LoadLevel();
      panelSwitch.OpenConfirmation();
    });
    slot.object().add<SlotButtonView>(&manager.levels[static_cast<std::size_t>(n - 1)]);
  }
  auto& closePanel = ui::textButton(world, panel, "ClosePanelButton", text::kTextBack, {0, l.closeY}, l.closeSize,
                                    [&panelSwitch] { panelSwitch.ClosePanel(); });
  panel.setActive(false);

  // The confirmation over the panel.
  panelSwitch.confirmationShade = &shade("ConfirmationShade");
  engine::Object& confirmation = ui::panel(world, modal, "Confirmation", {0, 0}, l.confirmationSize);
  confirmation.get<engine::UiRect>()->pinIn(overField, {0.5f, 0.5f}, {0, 0}, l.confirmationSize);
  confirmation.add<engine::UiDialog>();  // the arrows move between NO and YES
  auto& loader = confirmation.add<levels::Ui_LoaderLevel>();
  loader.createlevelboard = &editor;
  loader.ui_savelevelmanager = &manager;
  auto& question = ui::fixedLabel(world, confirmation, "Question", "", {0, l.questionY}, l.questionSize,
                                  l.questionTextSize, l.questionTextSizeOther);
  question.wrap = true;
  question.object().add<LabelStateView>(&loader.regime, true);
  auto& no = ui::textButton(world, confirmation, "NoButton", text::kTextNo, {-l.answerX, l.answerY}, l.answerSize,
                            [&panelSwitch] { panelSwitch.No(); });
  levels::Ui_Notice& notice =
      addNotice(world, canvas, &addFieldRegion(world, canvas, "FieldArea", FieldSide::Field, l.overField));
  ui::textButton(world, confirmation, "YesButton", text::kTextYes, {l.answerX, l.answerY}, l.answerSize,
                 [&panelSwitch, &notice, &world] {
                   const int slot = levels::Ui_LoaderLevel::LevelToSave;
                   const bool saving = levels::UI_SaveLevelManager::regime == "SaveLevel" && slot >= 1;
                   panelSwitch.Yes();
                   // Said only when the slot now holds the level as it was saved.
                   const engine::Store& store = world.engine().store();
                   if (saving && levels::CreateLevelBoard::LvlString &&
                       store.getString(levels::slotKey(slot)) == *levels::CreateLevelBoard::LvlString)
                     notice.Show(std::string(text::extraText(text::kExtraTextSaved)));
                 });
  confirmation.setActive(false);

  panelSwitch.panel = &panel;
  panelSwitch.confirmation = &confirmation;
  panelSwitch.loader = &loader;
  panelSwitch.editor = &editor.object();

  const CodePanels code = addCodePanels(world, modal, overField, editor, panelSwitch, shade);
  // BACK, SHARE and IMPORT: sideways in a row under the palette, upright BACK under LOAD and SHARE
  // and IMPORT beside SAVE and LOAD.
  const std::size_t paletteRows = (std::size(kPalette) + l.sidewaysColumns - 1) / l.sidewaysColumns;
  const float underPalette = l.margin + l.step * static_cast<float>(paletteRows);
  auto codeButton = [&](const char* name, std::size_t textIndex, int place, std::function<void()> onClick) {
    auto& button = ui::extraTextButton(world, canvas, name, textIndex, {}, l.codeButtonSize, std::move(onClick),
                                       l.codeButtonTextSize, l.codeButtonTextSizeOther);
    button.focusGroup = kCodeGroup;
    const float uprightTop = l.uprightPadTop + l.step * static_cast<float>(place - 1);
    ::scenes::place(button.object(),
                    {left, {l.margin + l.step * static_cast<float>(place), underPalette}, l.codeButtonSize},
                    {bottom, {l.uprightCodeLeft, uprightTop}, l.uprightButtonSize});
  };
  codeButton("ShareButton", text::kExtraTextShare, 1, [&share = *code.share, &codeSwitch = *code.panels] {
    share.Share();
    codeSwitch.OpenShare();
  });
  codeButton("ImportButton", text::kExtraTextImport, 2, [&codeSwitch = *code.panels] { codeSwitch.OpenImport(); });

  engine::UiButton& back = addBackButton(world, canvas, core::CustomLevelSelect,
                                         {code.keepSlot, code.closeImport, code.closeShare, &no, &closePanel});
  back.focusGroup = kBackGroup;
  place(back.object(), {left, {l.margin, underPalette}, l.codeButtonSize},
        {bottom, {l.uprightButtonsLeft, l.uprightPadTop + 2 * l.step}, l.uprightButtonSize});
}

}  // namespace scenes
