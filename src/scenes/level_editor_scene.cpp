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
#include "editor/ui_regime_text.h"
#include "editor/ui_save_level_manager.h"
#include "editor/ui_save_loader.h"
#include "editor/ui_share_level.h"
#include "editor/ui_slot_panel_switch.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text_field.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "levels/tile_templates.h"
#include "scenes/common_objects.h"
#include "scenes/field_view.h"
#include "scenes/screen_frame.h"
#include "scenes/slot_grid.h"
#include "scenes/state_views.h"
#include "scenes/tile_looks.h"
#include "scenes/ui_builder.h"
#include "settings/canvas_auto_scaler.h"
#include "text/extra_texts.h"
#include "text/load_text.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace scenes {

namespace {

using engine::Vec2;

/// The editor's layout, reference pixels. The palette stands in two columns down the left edge;
/// the cursor pad, the save and load buttons, the share and import buttons and the back button
/// down the right edge. Both
/// columns fit beside the field on a 5:4 screen, whose side columns are the narrowest (about 240
/// reference pixels). The slot panel and the confirmation stand over the field and fit inside it.
/// Side controls are placed by their outer edge (the screen edge they keep a distance from) and
/// their vertical centre, from the middle of the screen's height.
struct EditorLayout {
  Vec2 paletteSize{88.0f, 88.0f};          // one tile button
  float paletteLeft[2] = {16.0f, 114.0f};  // left edges of the two columns, from the left edge
  float paletteFirstY = -372.0f;           // first row's centre
  float paletteStepY = 124.0f;
  float palettePictureInset = 10.0f;  // the tile's picture inside its button, each side
  float rightInset = 14.0f;           // the right column's gap to the right edge
  Vec2 arrowSize{64.0f, 64.0f};
  float padY = -300.0f;                 // centre of the pad
  float padStep = 70.0f;                // from the pad's middle arrow position to each arrow's
  Vec2 fileButtonSize{204.0f, 112.0f};  // SAVE LEVEL and LOADING LEVEL
  float saveY = 10.0f, loadY = 150.0f;  // their centres
  int fileTextSize = 36, fileTextSizeOther = 30;
  Vec2 codeButtonSize{204.0f, 80.0f};       // SHARE and IMPORT, between LOADING LEVEL and BACK
  float shareY = 262.0f, importY = 362.0f;  // their centres
  int codeButtonTextSize = 34, codeButtonTextSizeOther = 28;
  BackPlacement back{{1.0f, 1.0f}, {-14.0f, -25.0f}, {204.0f, 90.0f}};  // bottom-right corner
  Vec2 panelSize{820.0f, 700.0f};                                       // the slot panel, centred on the screen
  float panelTitleTop = 40.0f;                                          // from the panel's top edge
  Vec2 panelTitleSize{760.0f, 90.0f};
  int panelTitleTextSize = 60, panelTitleTextSizeOther = 50;
  SlotGrid panelSlots{4, {190.0f, 140.0f}, -150.0f, {160.0f, 110.0f}};  // three rows of four
  float closeY = 260.0f;                                                // the panel's BACK, from the panel's centre
  Vec2 closeSize{360.0f, 90.0f};
  Vec2 confirmationSize{820.0f, 400.0f};   // over the panel
  engine::Color shadeColor{0, 0, 0, 120};  // dims what an open slot panel covers
  float questionY = -70.0f;
  Vec2 questionSize{760.0f, 180.0f};
  int questionTextSize = 48, questionTextSizeOther = 40;
  float answerX = 200.0f, answerY = 110.0f;  // NO left and YES right of the middle
  Vec2 answerSize{300.0f, 100.0f};
  // The share and import panels, over the field like the slot panel, their titles placed as its.
  Vec2 codePanelSize{820.0f, 640.0f};
  float codeY = -70.0f;  // the code shown by SHARE, in groups, under the title
  Vec2 codeSize{760.0f, 220.0f};
  int codeTextSize = 44;
  float shareStatusY = 100.0f;
  Vec2 shareStatusSize{760.0f, 100.0f};
  float fieldY = -120.0f;  // the field IMPORT reads
  Vec2 fieldSize{760.0f, 100.0f};
  float fieldTextSize = 36.0f;
  std::size_t fieldMaxLength = 400;  // a whole link fits
  engine::Color field{30, 30, 40, 255}, fieldFocused{45, 45, 70, 255};
  float importStatusY = 45.0f;
  Vec2 importStatusSize{760.0f, 160.0f};  // two lines: what happened, and a warning
  int statusTextSize = 36, statusTextSizeOther = 30;
  float codeButtonsY = 240.0f;  // the panels' buttons in a row
  float codeButtonStep = 260.0f;
  Vec2 codePanelButton{240.0f, 90.0f};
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

// A control at a corner or edge: `anchor` is the point of the screen (0 to 1) it keeps its
// `offset` from.
engine::UiButton& anchored(engine::UiButton& button, Vec2 anchor, Vec2 offset, Vec2 size) {
  button.object().get<engine::UiRect>()->pinAt(anchor, offset, size);
  return button;
}

engine::UiButton& pictureButton(engine::World& world, engine::Object& parent, const PaletteEntry& entry, Vec2 offset,
                                std::function<void()> onClick) {
  const EditorLayout& l = kLayout;
  auto& button = anchored(ui::symbolButton(world, parent, entry.name, "", {}, l.paletteSize, std::move(onClick)),
                          {0, 0.5f}, offset, l.paletteSize);
  const float inset = 2 * l.palettePictureInset;
  ui::picture(world, button.object(), "Picture", entry.image, {}, {l.paletteSize.x - inset, l.paletteSize.y - inset});
  return button;
}

engine::UiButton& arrowButton(engine::World& world, engine::Object& parent, const std::string& name,
                              const std::string& image, Vec2 offset, std::function<void()> onClick) {
  const EditorLayout& l = kLayout;
  auto& button = anchored(ui::symbolButton(world, parent, name, "", {}, l.arrowSize, std::move(onClick)), {1, 0.5f},
                          offset, l.arrowSize);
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

CodePanels addCodePanels(engine::World& world, engine::Object& modal, levels::CreateLevelBoard& editor,
                         levels::Ui_SlotPanelSwitch& slotPanel,
                         const std::function<engine::Object&(const char*)>& shade) {
  const EditorLayout& l = kLayout;
  auto& panels = world.create("CodePanelSwitch").add<levels::Ui_CodePanelSwitch>();
  panels.editor = &editor.object();
  panels.panelShade = &shade("CodePanelShade");
  auto title = [&](engine::Object& panel, std::size_t textIndex) {
    auto& label = ui::fixedLabel(world, panel, "PanelTitle", std::string(text::TextLibrary::ExtraText(textIndex)), {},
                                 l.panelTitleSize, l.panelTitleTextSize, l.panelTitleTextSizeOther, ui::kTitle);
    label.object().get<engine::UiRect>()->pinAt({0.5f, 0}, {0, l.panelTitleTop}, l.panelTitleSize);
  };
  auto row = [&](int place) { return Vec2{l.codeButtonStep * static_cast<float>(place), l.codeButtonsY}; };

  // SHARE: the code, whether it is on the clipboard, COPY and BACK.
  engine::Object& sharePanel = ui::panel(world, modal, "SharePanel", {0, 0}, l.codePanelSize);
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
  ui::extraTextButton(world, sharePanel, "CopyButton", text::kExtraTextCopy, row(-1), l.codePanelButton,
                      [&share] { share.Copy(); });
  auto& closeShare = ui::textButton(world, sharePanel, "CloseShareButton", text::kTextBack, row(1), l.codePanelButton,
                                    [&panels] { panels.ClosePanels(); });
  sharePanel.setActive(false);

  // IMPORT: the field, what the last press did, PASTE, IMPORT and BACK.
  engine::Object& importPanel = ui::panel(world, modal, "ImportPanel", {0, 0}, l.codePanelSize);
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
  ui::extraTextButton(world, importPanel, "PasteButton", text::kExtraTextPaste, row(-1), l.codePanelButton,
                      [&import] { import.Paste(); });
  ui::extraTextButton(world, importPanel, "ImportCodeButton", text::kExtraTextImport, row(0), l.codePanelButton,
                      [&import] { import.Import(); });
  auto& closeImport = ui::textButton(world, importPanel, "CloseImportButton", text::kTextBack, row(1),
                                     l.codePanelButton, [&panels] { panels.ClosePanels(); });
  importPanel.setActive(false);

  // The question over the import panel before a used slot is replaced.
  panels.questionShade = &shade("ReplaceShade");
  engine::Object& question = ui::panel(world, modal, "ReplaceQuestion", {0, 0}, l.confirmationSize);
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

}  // namespace

void buildLevelEditor(engine::World& world) {
  const EditorLayout& l = kLayout;
  engine::Object& canvas = battleScreen(world);
  world.create("ResetAudioAndGameSpeed").add<core::ResetAudioAndGameSpeed>();  // not a battle
  addFieldView(world);

  const levels::TileLook look = tileLook();
  auto& editor = world.create("Editor").add<levels::CreateLevelBoard>(
      levels::makeTileTemplates(look, levels::TileMode::Editor), levels::makeCursorTemplate(look),
      levels::makeNoEntryTemplate(look));

  // No firing here: Space presses the focused control, or places the tile when none has it.
  world.findComponent<engine::FocusNavigator>()->spaceKey = true;
  world.create("GridLines").add<levels::EditorGridLines>();

  // The controls beside the field, which shrink on screens wider than the layout.
  std::vector<engine::ObjectRef> sideControls;
  std::vector<engine::ComponentRef<engine::UiButton>> palette;
  for (std::size_t i = 0; i < std::size(kPalette); ++i) {
    const PaletteEntry& entry = kPalette[i];
    const std::size_t row = i / 2;  // two buttons a row
    const Vec2 at{l.paletteLeft[i % 2], l.paletteFirstY + l.paletteStepY * static_cast<float>(row)};
    auto& button = pictureButton(world, canvas, entry, at, [&editor, place = entry.place] { (editor.*place)(); });
    sideControls.emplace_back(&button.object());
    palette.emplace_back(&button);
  }
  editor.object().add<levels::EditorControls>(&editor, std::move(palette));
  struct Arrow {
    const char* name;
    const char* image;
    Vec2 step;
    void (levels::CreateLevelBoard::*move)();
  };
  const Arrow arrows[] = {
      {"UpButton", "button.up", {0, -1}, &levels::CreateLevelBoard::Up},
      {"LeftButton", "button.left", {-1, 0}, &levels::CreateLevelBoard::Left},
      {"RightButton", "button.right", {1, 0}, &levels::CreateLevelBoard::Right},
      {"DownButton", "button.down", {0, 1}, &levels::CreateLevelBoard::Down},
  };
  for (const Arrow& a : arrows) {
    // The pad's middle column stands one step in from the right arrow.
    const Vec2 at{-l.rightInset - (1 - a.step.x) * l.padStep, l.padY + a.step.y * l.padStep};
    sideControls.emplace_back(
        &arrowButton(world, canvas, a.name, a.image, at, [&editor, move = a.move] { (editor.*move)(); }).object());
  }

  // The manager stays active while the panel is hidden, so the mode's button states are in
  // place from the first frame.
  auto& manager = world.create("SlotPanelManager").add<levels::UI_SaveLevelManager>();
  for (int n = 1; n <= kSlotCount; ++n) manager.levels.push_back({{std::to_string(n), kEmptySlotColor}, true});
  auto& panelSwitch = world.create("SlotPanelSwitch").add<levels::Ui_SlotPanelSwitch>();

  auto fileButton = [&](const char* name, int textIndex, float y, std::function<void()> onClick) -> engine::UiButton& {
    auto& button = anchored(ui::textButton(world, canvas, name, textIndex, {}, l.fileButtonSize, std::move(onClick),
                                           l.fileTextSize, l.fileTextSizeOther),
                            {1, 0.5f}, {-l.rightInset, y}, l.fileButtonSize);
    sideControls.emplace_back(&button.object());
    return button;
  };
  fileButton("SaveButton", text::kTextSaveLevelButton, l.saveY, [&editor, &panelSwitch] {
    editor.SaveLevel();
    panelSwitch.OpenPanel();
  });
  fileButton("LoadButton", text::kTextLoadingLevelButton, l.loadY, [&editor, &panelSwitch] {
    editor.LoadLvlregime();
    panelSwitch.OpenPanel();
  });

  // The slot panel and its question on a canvas of their own above the screen's, each over a
  // shade that takes every pointer: while one is open nothing below it reacts. The panel's title
  // is written by the panel's logic, in the font of the current language.
  engine::Object& modal = ui::canvas(world);
  modal.setName("SlotPanelCanvas");
  modal.get<engine::Canvas>()->sortOrder = 1;
  auto shade = [&world, &modal, &l](const char* name) -> engine::Object& {
    engine::Object& o = ui::element(world, modal, name, {0, 0}, {0, 0});
    o.get<engine::UiRect>()->fillParent();
    o.add<engine::UiImage>().look = {"", l.shadeColor};
    o.setActive(false);
    return o;
  };
  panelSwitch.panelShade = &shade("SlotPanelShade");
  engine::Object& panel = ui::panel(world, modal, "SlotPanel", {0, 0}, l.panelSize);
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
  auto& loader = confirmation.add<levels::Ui_LoaderLevel>();
  loader.createlevelboard = &editor;
  loader.ui_savelevelmanager = &manager;
  auto& question = ui::fixedLabel(world, confirmation, "Question", "", {0, l.questionY}, l.questionSize,
                                  l.questionTextSize, l.questionTextSizeOther);
  question.wrap = true;
  question.object().add<LabelStateView>(&loader.regime, true);
  auto& no = ui::textButton(world, confirmation, "NoButton", text::kTextNo, {-l.answerX, l.answerY}, l.answerSize,
                            [&panelSwitch] { panelSwitch.No(); });
  ui::textButton(world, confirmation, "YesButton", text::kTextYes, {l.answerX, l.answerY}, l.answerSize,
                 [&panelSwitch] { panelSwitch.Yes(); });
  confirmation.setActive(false);

  panelSwitch.panel = &panel;
  panelSwitch.confirmation = &confirmation;
  panelSwitch.loader = &loader;
  panelSwitch.editor = &editor.object();

  const CodePanels code = addCodePanels(world, modal, editor, panelSwitch, shade);
  auto codeButton = [&](const char* name, std::size_t textIndex, float y, std::function<void()> onClick) {
    auto& button = anchored(ui::extraTextButton(world, canvas, name, textIndex, {}, l.codeButtonSize,
                                                std::move(onClick), l.codeButtonTextSize, l.codeButtonTextSizeOther),
                            {1, 0.5f}, {-l.rightInset, y}, l.codeButtonSize);
    sideControls.emplace_back(&button.object());
  };
  codeButton("ShareButton", text::kExtraTextShare, l.shareY, [&share = *code.share, &codeSwitch = *code.panels] {
    share.Share();
    codeSwitch.OpenShare();
  });
  codeButton("ImportButton", text::kExtraTextImport, l.importY,
             [&codeSwitch = *code.panels] { codeSwitch.OpenImport(); });

  sideControls.emplace_back(&addBackButton(world, canvas, core::CustomLevelSelect,
                                           {code.keepSlot, code.closeImport, code.closeShare, &no, &closePanel}, l.back)
                                 .object());
  canvas.add<settings::CanvasAutoScaler>(std::move(sideControls));
}

}  // namespace scenes
